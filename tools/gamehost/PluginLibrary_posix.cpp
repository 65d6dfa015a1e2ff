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
  if (handle_ == nullptr) {
    const char* error = dlerror();
    return error != nullptr ? error : "dlopen failed";
  }
  return {};
}

void* PluginLibrary::Symbol(const char* name) const {
  return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

void PluginLibrary::Close() {
  if (handle_ != nullptr) {
    dlclose(handle_);
    handle_ = nullptr;
  }
}

}  // namespace dashwatch::gamehost
