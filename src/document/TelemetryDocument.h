#pragma once

#include <string>

#include "document/TelemetryValues.h"

namespace dashwatch::document {

// The telemetry document as compact JSON: "game", "truck", "trailer", "job" and
// "navigation" with their members in camelCase, numbers with '.' in any locale, dates as
// WriteGameDate writes them, texts as valid UTF-8. The simulator and the game plugin both
// serve what this writes, so every reader of the document sees one shape.
std::string WriteTelemetryDocument(const TelemetryValues& values);

}  // namespace dashwatch::document
