#include "HostOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "HostCommand.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::gamehost {
namespace {

constexpr int kMaxFps = 1000;
// The game's telemetry versions: ETS2 1.18 and ATS 1.05 (game 1.45 and later).
constexpr std::uint32_t kEut2Version = sdk::MakeVersion(1, 18);
constexpr std::uint32_t kAtsVersion = sdk::MakeVersion(1, 5);

template <typename Number>
bool ReadWhole(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// "MAJOR.MINOR", each 0..65535.
std::optional<std::uint32_t> ReadVersion(std::string_view text) {
  const auto dot = text.find('.');
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  if (dot == std::string_view::npos || !ReadWhole(text.substr(0, dot), major) ||
      !ReadWhole(text.substr(dot + 1), minor) || major > 0xFFFF || minor > 0xFFFF) {
    return std::nullopt;
  }
  return sdk::MakeVersion(major, minor);
}

std::string SetGame(HostOptions& options, const std::string& value) {
  // The game's own id, or the name players know it by.
  if (value == "eut2" || value == "ets2") {
    options.gameId = "eut2";
    options.gameName = "Euro Truck Simulator 2";
  } else if (value == "ats") {
    options.gameId = "ats";
    options.gameName = "American Truck Simulator";
  } else {
    return "--game takes eut2 (or ets2) or ats, not '" + value + "'";
  }
  return {};
}

std::string SetApi(HostOptions& options, const std::string& value) {
  if (value == "1.01") {
    options.newestApi = sdk::kApi101;
  } else if (value == "1.00") {
    options.newestApi = sdk::kApi100;
  } else {
    return "--api takes 1.01 or 1.00, not '" + value + "'";
  }
  return {};
}

std::string SetGameVersion(HostOptions& options, const std::string& value) {
  const auto version = ReadVersion(value);
  if (!version) {
    return "--game-version takes MAJOR.MINOR (1.18), not '" + value + "'";
  }
  options.gameVersion = *version;
  return {};
}

std::string SetFps(HostOptions& options, const std::string& value) {
  if (!ReadWhole(value, options.fps) || options.fps < 1 || options.fps > kMaxFps) {
    return "--fps takes a whole number from 1 to " + std::to_string(kMaxFps) + ", not '" + value +
           "'";
  }
  return {};
}

std::string SetAt(HostOptions& options, const std::string& value) {
  double seconds = 0.0;
  if (!ReadWhole(value, seconds) || !std::isfinite(seconds) || seconds < 0.0 ||
      seconds > kMaxDriveSeconds) {
    return "--at takes seconds of the drive (0 to 1000000000), not '" + value + "'";
  }
  options.atSeconds = seconds;
  return {};
}

std::string SetFrames(HostOptions& options, const std::string& value) {
  std::uint64_t frames = 0;
  if (!ReadWhole(value, frames)) {
    return "--frames takes a whole number of frames, not '" + value + "'";
  }
  options.frames = frames;
  return {};
}

using Setter = std::string (*)(HostOptions&, const std::string&);

struct ValueOption {
  std::string_view name;
  Setter set;
};

constexpr ValueOption kValueOptions[] = {
    {"--game", SetGame}, {"--game-version", SetGameVersion},
    {"--api", SetApi},   {"--fps", SetFps},
    {"--at", SetAt},     {"--frames", SetFrames},
};

// Sets a flag option; false when `arg` is none.
bool TakeFlag(const std::string& arg, HostOptions& options) {
  bool* flag = arg == "--paused"                ? &options.paused
               : arg == "--no-job"              ? &options.noJob
               : arg == "--frozen"              ? &options.frozen
               : arg == "--timing"              ? &options.timing
               : arg == "--help" || arg == "-h" ? &options.help
                                                : nullptr;
  if (flag != nullptr) {
    *flag = true;
  }
  return flag != nullptr;
}

// Handles the argument at `i`, moving `i` past a separate value; gives an error text.
std::string TakeArgument(const std::vector<std::string>& args, std::size_t& i,
                         HostOptions& options) {
  const std::string& arg = args[i];
  if (TakeFlag(arg, options)) {
    return {};
  }
  if (arg.empty() || arg[0] != '-') {
    if (!options.pluginPath.empty()) {
      return "one plugin only ('" + options.pluginPath + "', then '" + arg + "')";
    }
    options.pluginPath = arg;
    return {};
  }
  const auto equals = arg.find('=');
  const std::string name = arg.substr(0, equals);
  for (const ValueOption& option : kValueOptions) {
    if (name != option.name) {
      continue;
    }
    if (equals != std::string::npos) {
      return option.set(options, arg.substr(equals + 1));
    }
    if (i + 1 >= args.size()) {
      return name + " needs a value";
    }
    return option.set(options, args[++i]);
  }
  return "unknown option '" + arg + "'";
}

}  // namespace

HostOptionsResult ParseHostOptions(const std::vector<std::string>& arguments) {
  HostOptionsResult result;
  for (std::size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
    result.error = TakeArgument(arguments, i, result.options);
  }
  HostOptions& options = result.options;
  if (result.error.empty() && !options.help && options.pluginPath.empty()) {
    result.error = "no plugin given";
  }
  if (options.gameVersion == 0) {
    options.gameVersion = options.gameId == "ats" ? kAtsVersion : kEut2Version;
  }
  if (options.newestApi == 0) {
    options.newestApi = sdk::kApi101;
  }
  return result;
}

std::string VersionText(std::uint32_t version) {
  const std::uint32_t minor = sdk::MinorOf(version);
  return std::to_string(sdk::MajorOf(version)) + (minor < 10 ? ".0" : ".") + std::to_string(minor);
}

std::string HostHelpText() {
  return R"(Usage: dashwatch-gamehost PLUGIN [options]

Loads the telemetry plugin PLUGIN (a .so or .dll) the way Euro Truck Simulator 2 and
American Truck Simulator do, and drives it with the scripted drive of dashwatch-sim, so
the plugin and Dashwatch can be tried together without the game.

  --game eut2|ets2|ats     the game to stand in for (default eut2, ETS2)
  --game-version MAJ.MIN   the game's telemetry version (default 1.18 for eut2, 1.05 for ats)
  --api 1.01|1.00          the newest telemetry API offered (default 1.01; 1.00 is offered
                           next when the plugin answers unsupported)
  --fps N                  frames per second (default 60)
  --paused                 start paused (no 'started' at the first frame)
  --no-job                 start without a job
  --at SECONDS             the drive time of the first frame (default 0)
  --frozen                 hold the drive at that time
  --frames N               run N frames, then shut the plugin down and end
  --timing                 print the plugin's time per frame at the end

Standard output: "ready" once the plugin's init succeeded, the plugin's log lines as
"[game log] message|warning|error: TEXT", and one answer per command. Commands on standard
input, one per line, applied at the next frame: pause, start, deliver, cancel, job,
city source|destination TEXT, at SECONDS, reinit, reload, timing, quit.

Exit status: 0 after a clean end, 1 when the plugin cannot be loaded or initialised, 2 for
a bad command line, 3 when the plugin broke the game's rules (told on standard error).
)";
}

}  // namespace dashwatch::gamehost
