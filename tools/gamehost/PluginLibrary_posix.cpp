#include "PluginLibrary.h"

#include <dlfcn.h>

namespace dashwatch::gamehost {

PluginLibrary::~PluginLibrary() {
  Close();
}

std::string PluginLibrary::Open(const std::string& path) {
  Close();
  // Every symbol resolved at once, and the plugin's own symbols kept to itself, as the game
  // loads it.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  path_ = path;
  if (handle_ == nullptr) {
    const char* error = dlerror();
    return error != nullptr ? error : "dlopen failed";
  }
  return {};
}

void* PluginLibrary::Symbol(const char* name) const {
  return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

bool PluginLibrary::Close() {
  if (handle_ == nullptr) {
    return true;
  }
  dlclose(handle_);
  handle_ = nullptr;
  void* kept = dlopen(path_.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (kept != nullptr) {
    dlclose(kept);
    return false;
  }
  return true;
}

}  // namespace dashwatch::gamehost
