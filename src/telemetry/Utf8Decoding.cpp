#include "Utf8Decoding.h"

#include <simdjson.h>

#include "document/Utf8Repair.h"

namespace dashwatch::telemetry {

std::string DecodeUtf8(std::string bytes) {
  if (simdjson::validate_utf8(bytes.data(), bytes.size())) return bytes;
  std::string text;
  text.reserve(bytes.size() + 16);
  document::AppendValidUtf8(text, bytes);
  return text;
}

}  // namespace dashwatch::telemetry
