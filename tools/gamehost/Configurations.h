#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/TelemetryValues.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::gamehost {

// One attribute of a configuration or gameplay event. A text keeps its characters in
// `text`; the game's copy that the plugin sees is made at each call.
struct Attribute {
  std::string name;
  std::uint32_t index = sdk::kNotAnArray;
  sdk::Value value{};  // for a text, only its type
  std::string text;

  bool operator==(const Attribute& other) const;
};

struct AttributeSet {
  std::string id;
  std::vector<Attribute> attributes;

  bool operator==(const AttributeSet& other) const = default;
};

// The configurations the game sends, in the order it sends them, at a frame of the drive:
// "controls", "truck", "trailer", "trailer.0" ... "trailer.9" and "job". The attribute names
// and types are the SDK's (scssdk_telemetry_common_configs). Without a job the "job" set is
// empty; the drive pulls one trailer, so "trailer.1" ... "trailer.9" are empty.
std::vector<AttributeSet> DriveConfigurations(const document::TelemetryValues& values,
                                              bool jobPresent);

// The gameplay events of the commands "deliver" and "cancel" (API 1.01).
AttributeSet JobDeliveredEvent(const document::TelemetryValues& values);
AttributeSet JobCancelledEvent(const document::TelemetryValues& values);

// A name fit for the SDK's ".id" attributes: lower case, '_' for anything but letters and
// digits ("Timber Yard" -> "timber_yard").
std::string IdOf(const std::string& name);

}  // namespace dashwatch::gamehost
