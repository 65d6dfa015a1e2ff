#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "document/TelemetryValues.h"
#include "game/FrameValues.h"

namespace dashwatch::plugin {

// The document's values of a frame, in the document's units: game minutes become seconds since
// year one (absolute times) or from zero (durations), m/s become km/h, the speed limit a whole
// number of km/h. Without a job, the job's texts are empty, its numbers 0, its dates zero; the
// trailer's name, id and mass come from the job's cargo. pluginVersion names who serves it.
document::TelemetryValues ValuesOfFrame(const FrameValues& frame, std::string_view pluginVersion);

// "1.18", "1.05": a version (major << 16 | minor) as the SDK writes it, two digits of minor.
std::string VersionText(std::uint32_t version);

}  // namespace dashwatch::plugin
