#pragma once

#include <string>

namespace dashwatch::gamehost {

// A shared library loaded the way the game loads a plugin (dlopen / LoadLibraryW), and
// unloaded by the destructor or Close.
class PluginLibrary {
 public:
  PluginLibrary() = default;
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  // Loads the library at the UTF-8 path; gives an error text, empty on success.
  std::string Open(const std::string& path);
  // The address of an exported function, or null.
  void* Symbol(const char* name) const;
  // Unloads the library; false when the system kept it in memory all the same (glibc keeps
  // a library with unique symbols), so that loading it again would not start it afresh.
  bool Close();
  bool IsOpen() const { return handle_ != nullptr; }

 private:
  void* handle_ = nullptr;
  std::string path_;
};

}  // namespace dashwatch::gamehost
