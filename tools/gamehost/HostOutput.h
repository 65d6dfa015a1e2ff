#pragma once

#include <string_view>

namespace dashwatch::gamehost {

// The host's lines. Standard output (the game's thread only) carries what tests read: the
// plugin's log, "ready", the answers to commands; each line is flushed at once.
// Standard error carries the host's problems, from any thread.
void PrintLine(std::string_view line);
void PrintProblem(std::string_view problem);  // "dashwatch-gamehost: " + problem

}  // namespace dashwatch::gamehost
