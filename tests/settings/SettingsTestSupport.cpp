/*
 * Gives tests a scratch directory and byte-exact file access, so that byte-order marks and line
 * ends can be compared as they are on disk.
 */
#include "SettingsTestSupport.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "settings/IniContent.h"
#include "settings/SettingsFile.h"

namespace dashwatch::settings::testing {

namespace fs = std::filesystem;

// path_ is built from root_, so root_ must stay declared first; UTF-16 keeps the conversion
// independent of the narrow encoding.
ExecutableDirectory::ExecutableDirectory()
    : path_(fs::path(root_.path().toStdU16String()) / u8"ダッシュウォッチ") {
  fs::create_directory(path_);
}

fs::path ExecutableDirectory::SettingsFile() const {
  return SettingsFilePath(path_);
}

std::string ReadBytes(const fs::path& path) {
  // Binary mode keeps CR LF from being translated on Windows.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string FileWithLines(std::initializer_list<std::string_view> lines) {
  // With no lines the result is the mark alone; {"a"} gives 3 + 1 + 2 = 6 bytes.
  std::string bytes(kUtf8ByteOrderMark);
  for (const std::string_view line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace dashwatch::settings::testing
