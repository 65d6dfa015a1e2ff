#pragma once

#include <cstdint>
#include <string>

namespace dashwatch::settings {

// The address used when the file names none: the telemetry server on this machine.
inline constexpr const char* kDefaultServerAddress = "http://localhost";

// The ten values the settings file keeps, with their defaults.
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

  bool operator==(const SettingsValues&) const = default;
};

}  // namespace dashwatch::settings
