#include "SettingsFile.h"

#include "IniFileReader.h"
#include "SettingsEntries.h"
#include "SettingsFileWriter.h"

namespace dashwatch::settings {

std::filesystem::path SettingsFilePath(const std::filesystem::path& executableDirectory) {
  return executableDirectory / "Dashwatch.ini";
}

SettingsValues LoadSettingsFile(const std::filesystem::path& path) {
  const IniContent content = ReadIniFile(path).value_or(IniContent{});
  const SettingsValues values = ReadSettingsValues(content);
  // Written back at once as read: the file is normalised (comments and blanks gone, the
  // byte-order mark present) and a file that cannot be written stops start-up now.
  WriteSettingsFile(path, content.ToFileBytes());
  return values;
}

void SaveSettingsFile(const std::filesystem::path& path, const SettingsValues& values) {
  // The file is written anew, as if deleted first: only the ten entries remain.
  IniContent fresh;
  SetSettingsEntries(fresh, values);
  // Where it cannot be replaced (the directory refuses a temporary file) it could not have
  // been deleted either; then the entries are set into what the file holds, so entries this
  // program does not write survive.
  const auto mergedIntoExisting = [&path, &values] {
    IniContent existing = ReadIniFile(path).value_or(IniContent{});
    SetSettingsEntries(existing, values);
    return existing.ToFileBytes();
  };
  WriteSettingsFile(path, fresh.ToFileBytes(), mergedIntoExisting);
}

}  // namespace dashwatch::settings
