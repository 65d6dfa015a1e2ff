#pragma once

#include <filesystem>
#include <optional>

namespace dashwatch::plugin::test {

// A shared library loaded as the game loads its plugins (dlopen / LoadLibraryW), unloaded
// when this ends.
class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::filesystem::path& file);
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  void* Function(const char* name) const;

 private:
  void* handle_ = nullptr;
};

// Whether the file is still loaded in this process (after the last unload: whether the system
// really let it go).
bool IsLoaded(const std::filesystem::path& file);

// The threads of this process, where the system tells.
std::optional<int> ThreadCount();

}  // namespace dashwatch::plugin::test
