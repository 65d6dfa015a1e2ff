#pragma once

#include <string>
#include <string_view>

namespace dashwatch::gamehost {

// One line of the host's standard input.
struct HostCommand {
  enum class Kind {
    kPause,
    kStart,
    kDeliver,
    kCancel,
    kJob,
    kSourceCity,
    kDestinationCity,
    kAt,
    kReinit,
    kReload,
    kTiming,
    kQuit,
    kEmpty,    // a blank line: nothing to do, no answer
    kInvalid,  // `text` says why
  };
  Kind kind = Kind::kEmpty;
  std::string text;      // the city, or the problem
  double seconds = 0.0;  // for kAt
};

// The latest drive time the host runs: 31 years, whose game clock (19 times faster) still
// fits the game's 32-bit minutes.
inline constexpr double kMaxDriveSeconds = 1e9;

// Longest line a command may have (a city of a few hundred characters fits).
inline constexpr std::size_t kMaxCommandLength = 4096;

// Reads "pause", "city source Dresden", "at 60.5", ... A trailing '\r' is dropped; the city
// is the rest of the line after one space, kept as it is (UTF-8).
HostCommand ParseHostCommand(std::string_view line);

}  // namespace dashwatch::gamehost
