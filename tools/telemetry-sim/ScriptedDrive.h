#pragma once

#include <string>

namespace dashwatch::sim {

// The telemetry document (compact JSON, shaped like the real server's) of the built-in
// scripted drive at the given time since the drive started; the drive loops.
std::string ScriptedDocument(double secondsSinceStart);

}  // namespace dashwatch::sim
