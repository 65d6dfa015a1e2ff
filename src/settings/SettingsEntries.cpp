#include "SettingsEntries.h"

#include "IniLookups.h"

namespace dashwatch::settings {

namespace {

constexpr std::string_view kIniFile = "IniFile";
constexpr std::string_view kWindow = "Window";
constexpr std::string_view kOption = "Option";

constexpr std::int32_t kRevision = 1;
constexpr std::string_view kUsCustomary = "imperial";  // the word files have had for US units
constexpr std::string_view kUkImperial = "uk";
constexpr std::string_view kMetric = "metric";

UnitSystem UnitsFromWord(const std::string& word) {
  if (word == kUsCustomary) return UnitSystem::UsCustomary;
  if (word == kUkImperial) return UnitSystem::UkImperial;
  return UnitSystem::Metric;
}

std::string_view UnitsWord(UnitSystem units) {
  switch (units) {
    case UnitSystem::UsCustomary:
      return kUsCustomary;
    case UnitSystem::UkImperial:
      return kUkImperial;
    case UnitSystem::Metric:
      break;
  }
  return kMetric;
}

// The later keys are written only when not at their default, so that a file without them is
// written back byte for byte as it was; a file that has one keeps it, set to the
// value now chosen.
void SetUnlessDefault(IniContent& content, std::string_view key, std::string_view value,
                      bool isDefault) {
  if (isDefault && !content.FindValue(kOption, key)) return;
  content.SetValue(kOption, key, value);
}

}  // namespace

SettingsValues ReadSettingsValues(const IniContent& content) {
  const SettingsValues defaults;
  SettingsValues values;
  ReadInteger(content, kIniFile, "Revision", 0);  // only ever written
  values.Left = ReadInteger(content, kWindow, "Left", defaults.Left);
  values.Top = ReadInteger(content, kWindow, "Top", defaults.Top);
  values.Adress = ReadText(content, kOption, "Adress", defaults.Adress);
  values.Port = ReadText(content, kOption, "Port", defaults.Port);
  values.Bouyomichan = ReadBoolean(content, kOption, "Bouyomichan", defaults.Bouyomichan);
  values.BouyomichanPort = ReadText(content, kOption, "BouyomichanPort", defaults.BouyomichanPort);
  values.SEVolume = ReadInteger(content, kOption, "SEVolume", defaults.SEVolume);
  values.SpeedOver = ReadBoolean(content, kOption, "SpeedOver", defaults.SpeedOver);
  values.SEBufferSize = ReadInteger(content, kOption, "SEBufferSize", defaults.SEBufferSize);
  values.Language = ReadText(content, kOption, "Language", defaults.Language);
  values.Units = UnitsFromWord(ReadText(content, kOption, "Units", std::string(kMetric)));
  values.SystemVoice = ReadBoolean(content, kOption, "SystemVoice", defaults.SystemVoice);
  values.RestStop = ReadBoolean(content, kOption, "RestStop", defaults.RestStop);
  values.FuelRange = ReadBoolean(content, kOption, "FuelRange", defaults.FuelRange);
  values.Deadline = ReadBoolean(content, kOption, "Deadline", defaults.Deadline);
  values.GameFolder = ReadText(content, kOption, "GameFolder", defaults.GameFolder);
  return values;
}

void SetSettingsEntries(IniContent& content, const SettingsValues& values) {
  WriteInteger(content, kIniFile, "Revision", kRevision);
  WriteInteger(content, kWindow, "Left", values.Left);
  WriteInteger(content, kWindow, "Top", values.Top);
  content.SetValue(kOption, "Adress", values.Adress);
  content.SetValue(kOption, "Port", values.Port);
  WriteBoolean(content, kOption, "Bouyomichan", values.Bouyomichan);
  content.SetValue(kOption, "BouyomichanPort", values.BouyomichanPort);
  WriteInteger(content, kOption, "SEVolume", values.SEVolume);
  WriteInteger(content, kOption, "SEBufferSize", values.SEBufferSize);
  WriteBoolean(content, kOption, "SpeedOver", values.SpeedOver);
  SetUnlessDefault(content, "Language", values.Language, values.Language.empty());
  SetUnlessDefault(content, "Units", UnitsWord(values.Units), values.Units == UnitSystem::Metric);
  SetUnlessDefault(content, "SystemVoice", values.SystemVoice ? "1" : "0", !values.SystemVoice);
  SetUnlessDefault(content, "RestStop", values.RestStop ? "1" : "0", values.RestStop);
  SetUnlessDefault(content, "FuelRange", values.FuelRange ? "1" : "0", values.FuelRange);
  SetUnlessDefault(content, "Deadline", values.Deadline ? "1" : "0", values.Deadline);
  SetUnlessDefault(content, "GameFolder", values.GameFolder, values.GameFolder.empty());
}

}  // namespace dashwatch::settings
