#include "FileAccess.h"

namespace dashwatch::sound {

std::FILE* OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
  // The narrow fopen takes the ANSI code page, which cannot name every folder.
  return _wfopen(path.c_str(), L"rb");
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

std::string SdlFileName(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
#else
  return path.native();
#endif
}

}  // namespace dashwatch::sound
