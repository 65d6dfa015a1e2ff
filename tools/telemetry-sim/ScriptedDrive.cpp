#include "ScriptedDrive.h"

#include "DriveScript.h"
#include "TelemetryDocument.h"

namespace dashwatch::sim {

std::string ScriptedDocument(double secondsSinceStart) {
  return WriteTelemetryDocument(DriveStateAt(secondsSinceStart));
}

}  // namespace dashwatch::sim
