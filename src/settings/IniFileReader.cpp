#include "IniFileReader.h"

#include <system_error>

#include <QFile>

#include "QtPath.h"
#include "SettingsFile.h"
#include "SettingsMessages.h"
#include "Utf8Validation.h"

namespace dashwatch::settings {

IniContent DecodeIniBytes(std::string_view bytes, const std::filesystem::path& path) {
  std::size_t skipped = 0;
  if (bytes.starts_with(kUtf8ByteOrderMark)) skipped = kUtf8ByteOrderMark.size();
  const std::string_view text = bytes.substr(skipped);
  if (const auto invalid = FindInvalidUtf8(text)) {
    throw SettingsError(NotUtf8Message(path, skipped + *invalid + 1));
  }
  return IniContent::Parse(text);
}

std::optional<IniContent> ReadIniFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found) {
    return std::nullopt;
  }
  QFile file(ToQtPath(path));
  if (!file.open(QIODevice::ReadOnly)) throw SettingsError(ReadFailedMessage(path));
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw SettingsError(ReadFailedMessage(path));
  return DecodeIniBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        path);
}

}  // namespace dashwatch::settings
