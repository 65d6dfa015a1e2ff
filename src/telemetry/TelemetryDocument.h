#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "JsonValue.h"

namespace dashwatch::telemetry {

// The parsed telemetry document of one poll cycle. Parsing is strict RFC 8259 over the whole
// body (one value, JSON white space around it, valid UTF-8, nesting bounded); only an object
// counts as a document. Numbers are kept as their literal text, so the reads convert them at
// full precision themselves.
class TelemetryDocument {
 public:
  // Deepest nesting of objects and arrays that a body may have.
  static constexpr std::size_t kMaxDepth = 64;

  // The document, or nullptr when the body is not exactly one JSON object.
  static std::unique_ptr<TelemetryDocument> Parse(std::string_view body);

  ~TelemetryDocument();
  TelemetryDocument(const TelemetryDocument&) = delete;
  TelemetryDocument& operator=(const TelemetryDocument&) = delete;

  // The top-level object.
  JsonValue Root() const;

  // The member of the object with exactly this name (compared after unescaping); where the
  // name occurs more than once, the first occurrence. Nothing when absent or when the value
  // is not an object.
  std::optional<JsonValue> Find(JsonValue object, std::string_view name);

  // The value's JSON text: a number's literal characters, a string with its double quotes and
  // escapes as sent, true/false/null, an object's or array's text; surrounding white space
  // is not part of it. Points into the document.
  std::string_view Text(JsonValue value);

 private:
  struct Impl;
  explicit TelemetryDocument(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace dashwatch::telemetry
