#pragma once

#include <cstdint>
#include <string>

namespace dashwatch::settings {

// The address used when the file names none: the telemetry server on this machine.
inline constexpr const char* kDefaultServerAddress = "http://localhost";

// The units the readouts are shown in: km/h, km and litres; mph, miles and litres as on
// British roads ("Units=uk"); mph, miles and US gallons ("Units=imperial").
enum class UnitSystem { Metric, UkImperial, UsCustomary };

// The values the settings file keeps, with their defaults: the ten that every file holds,
// then the language, the units, the system's voice and the co-driver's three subjects, which
// the file holds only when they are not the default.
struct SettingsValues {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::string Adress = kDefaultServerAddress;
  std::string Port = "25555";
  bool Bouyomichan = false;
  std::string BouyomichanPort = "50001";
  std::int32_t SEVolume = 100;
  bool SpeedOver = true;
  std::int32_t SEBufferSize = 1024000;
  // A language code ("de", "pt_BR") as the file has it; empty for the system's language. The
  // window decides which codes it knows; any other counts as empty.
  std::string Language;
  UnitSystem Units = UnitSystem::Metric;
  // Say each new speed limit with the system's voice ("SystemVoice=1"); Bouyomi-chan, when
  // also on, is the one that speaks.
  bool SystemVoice = false;
  // The co-driver's subjects, each shown and said unless switched off ("RestStop=0",
  // "FuelRange=0", "Deadline=0"): the next rest stop, the fuel range, the delivery's slack.
  bool RestStop = true;
  bool FuelRange = true;
  bool Deadline = true;
  // A game's folder the user chose by hand, as UTF-8 ("GameFolder="), for a game outside the
  // Steam libraries Dashwatch finds; empty when none was chosen.
  std::string GameFolder;

  bool operator==(const SettingsValues&) const = default;
};

}  // namespace dashwatch::settings
