#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dashwatch::gamehost {

// What dashwatch-gamehost was asked to do, from its command line.
struct HostOptions {
  std::string pluginPath;
  std::string gameId = "eut2";
  std::string gameName = "Euro Truck Simulator 2";
  std::uint32_t gameVersion = 0;  // the telemetry version; the game's default when not given
  std::uint32_t newestApi = 0;    // the newest API version offered (1.01 unless --api says)
  int fps = 60;
  bool paused = false;
  bool noJob = false;
  double atSeconds = 0.0;               // the drive time of the first frame
  bool frozen = false;                  // the drive time stays at atSeconds
  std::optional<std::uint64_t> frames;  // run this many frames, then shut down and end
  bool timing = false;
  bool help = false;
};

struct HostOptionsResult {
  HostOptions options;
  std::string error;  // empty when the command line was good
};

// Reads the arguments after the program name; values come as the next argument or after
// '=' ("--fps 30", "--fps=30"). Numbers are read without the C locale.
HostOptionsResult ParseHostOptions(const std::vector<std::string>& arguments);

std::string HostHelpText();

// "1.18" for MakeVersion(1, 18).
std::string VersionText(std::uint32_t version);

}  // namespace dashwatch::gamehost
