// A settings file of any bytes: the UTF-8 check, the parse and the ten values; whatever is
// accepted must survive being written and read again unchanged (content, bytes and values),
// and so must the save of its values, into an empty file and into the file as read.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "settings/IniContent.h"
#include "settings/IniFileReader.h"
#include "settings/SettingsEntries.h"
#include "settings/SettingsFile.h"
#include "settings/Utf8Validation.h"

namespace dashwatch::fuzz {
namespace {

using settings::IniContent;

const std::filesystem::path kPath = "/tmp/Dashwatch.ini";

// Qt's own strict decoder, as a second opinion on which bytes are UTF-8. It drops a
// byte-order mark at the start, so the text goes in behind one ASCII letter.
bool QtSaysUtf8(std::string_view text) {
  QByteArray bytes("x");
  bytes.append(text.data(), static_cast<qsizetype>(text.size()));
  return QString::fromUtf8(bytes).toUtf8() == bytes;
}

bool IsUtf8(std::string_view text) {
  return !settings::FindInvalidUtf8(text).has_value();
}

// Writes the content, reads it back and expects the same content, bytes and values.
void CheckWrittenAndReadAgain(const IniContent& content, const settings::SettingsValues& values) {
  const std::string written = content.ToFileBytes();
  IniContent again;
  try {
    again = settings::DecodeIniBytes(written, kPath);
  } catch (const settings::SettingsError&) {
    Check(false, "a written file cannot be read again");
  }
  Check(again == content, "the content changed on writing and reading again");
  Check(again.ToFileBytes() == written, "the bytes changed on writing and reading again");
  Check(settings::ReadSettingsValues(again) == values, "the values changed on writing");
}

}  // namespace
}  // namespace dashwatch::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dashwatch::fuzz;
  using namespace dashwatch::settings;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string_view text = bytes.substr(bytes.starts_with(kUtf8ByteOrderMark) ? 3 : 0);
  Check(IsUtf8(text) == QtSaysUtf8(text), "Qt's decoder disagrees on UTF-8");

  IniContent content;
  try {
    content = DecodeIniBytes(bytes, kPath);
  } catch (const SettingsError& error) {
    Check(!IsUtf8(text), "a UTF-8 file was refused");
    Check(IsUtf8(error.what()), "the error message is not UTF-8");
    return 0;
  }
  Check(IsUtf8(text), "a file that is not UTF-8 was read");
  const SettingsValues values = ReadSettingsValues(content);
  CheckWrittenAndReadAgain(content, values);

  // The save at shutdown: into an empty file, and into the file as read (when it could not
  // be deleted). Either way the next start reads the same ten values.
  IniContent fresh;
  SetSettingsEntries(fresh, values);
  CheckWrittenAndReadAgain(fresh, values);
  IniContent kept = content;
  SetSettingsEntries(kept, values);
  CheckWrittenAndReadAgain(kept, values);
  return 0;
}
