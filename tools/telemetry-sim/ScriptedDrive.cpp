/*
 * Chooses the drive state by game mode, then has it written as JSON; only the driving mode uses
 * the time passed in.
 */
#include "ScriptedDrive.h"

#include "DriveScript.h"
#include "TelemetryDocument.h"

namespace dashwatch::sim {

std::string ScriptedDocument(double secondsSinceStart, GameMode mode) {
  if (mode == GameMode::NotRunning) return WriteTelemetryDocument(DriveState{}, mode);
  if (mode == GameMode::Paused) return WriteTelemetryDocument(DriveStateAt(kPausedAtSeconds), mode);
  return WriteTelemetryDocument(DriveStateAt(secondsSinceStart), mode);
}

}  // namespace dashwatch::sim
