#pragma once

namespace dashwatch::sim {

// What the game is doing, as the document's "game" object tells: driving, paused
// (--paused), or not running at all (--no-game), when the server still answers but with
// a document of zeros and zero dates.
enum class GameMode { Driving, Paused, NotRunning };

}  // namespace dashwatch::sim
