#pragma once

#include <cstddef>

namespace dashwatch::telemetry {

enum class JsonKind { Object, Array, String, Number, Boolean, Null };

// A value found in a TelemetryDocument: its kind and a handle that only that document
// understands. It is valid as long as the document lives.
struct JsonValue {
  JsonKind kind = JsonKind::Null;
  std::size_t handle = 0;
};

}  // namespace dashwatch::telemetry
