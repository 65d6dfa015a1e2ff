#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameMode.h"

namespace dashwatch::sim {

// What dashwatch-sim was asked to do, from its command line.
struct SimOptions {
  std::string address = "127.0.0.1";
  int port = 25555;           // 0: let the system pick a free port
  std::string replayFile;     // empty: the built-in scripted drive
  std::optional<int> status;  // answer with this status instead of 200
  bool emptyBody = false;
  bool notJson = false;
  bool redirect = false;
  int delayMs = 0;
  std::optional<std::uint64_t> chaosSeed;  // misbehave, picking answers from this seed
  bool chaosHalting = false;               // chaos may include answers that halt the dashboard
  bool paused = false;                     // a paused game's documents: the drive frozen
  bool noGame = false;                     // documents of a server whose game is not running
  bool help = false;
};

struct SimOptionsResult {
  SimOptions options;
  std::string error;  // empty when the command line was good
};

// Reads the arguments after the program name. Options take their value either as the next
// argument or after '=' ("--port 0", "--port=0").
SimOptionsResult ParseSimOptions(const std::vector<std::string>& arguments);

// What the drive's documents say the game is doing.
GameMode GameModeOf(const SimOptions& options);

std::string SimHelpText();

}  // namespace dashwatch::sim
