#include "TelemetryDocument.h"

#include <simdjson.h>

#include <vector>

#include "JsonEscapes.h"

namespace dashwatch::telemetry {
namespace {

// Both readers of one document: the DOM parser checks the whole body strictly, the
// on-demand parser then gives each value's literal text where it stands.
struct Parsers {
  simdjson::dom::parser validator;
  simdjson::ondemand::parser reader;
};

// Parsers are reused from cycle to cycle on the same thread; each live document holds its
// own pair, so documents never share one. A pair that grew for a very large body is
// dropped rather than kept for the rest of the run.
constexpr std::size_t kInitialCapacity = 64 * 1024;
constexpr std::size_t kLargestKeptCapacity = 1024 * 1024;

std::vector<std::unique_ptr<Parsers>>& IdleParsers() {
  thread_local std::vector<std::unique_ptr<Parsers>> idle;
  return idle;
}

class ParserLease {
 public:
  ParserLease() {
    auto& idle = IdleParsers();
    if (!idle.empty()) {
      parsers_ = std::move(idle.back());
      idle.pop_back();
      return;
    }
    parsers_ = std::make_unique<Parsers>();
    if (parsers_->validator.allocate(kInitialCapacity, TelemetryDocument::kMaxDepth) !=
        simdjson::SUCCESS) {
      throw std::bad_alloc();
    }
  }
  ~ParserLease() {
    if (!parsers_ || parsers_->validator.capacity() > kLargestKeptCapacity ||
        parsers_->reader.capacity() > kLargestKeptCapacity) {
      return;
    }
    try {
      IdleParsers().push_back(std::move(parsers_));
    } catch (...) {
      // Without room to keep them, the parsers are simply released.
    }
  }
  ParserLease(const ParserLease&) = delete;
  ParserLease& operator=(const ParserLease&) = delete;

  Parsers& operator*() const { return *parsers_; }

 private:
  std::unique_ptr<Parsers> parsers_;
};

bool IsJsonWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view TrimTrailingWhiteSpace(std::string_view text) {
  while (!text.empty() && IsJsonWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The text of the object or array that starts at `start`, up to its closing bracket. The
// document was validated, so brackets match and every string is closed.
std::string_view ContainerText(const char* start) {
  std::size_t depth = 0;
  std::size_t at = 0;
  do {
    const char c = start[at];
    if (c == '"') {
      for (++at; start[at] != '"'; ++at) {
        if (start[at] == '\\') ++at;
      }
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    }
    ++at;
  } while (depth > 0);
  return std::string_view(start, at);
}

// Compares an object key as it stands between its quotes with a member name; only a key
// with escapes is decoded first.
bool KeyEquals(simdjson::ondemand::raw_json_string key, std::string_view name) {
  const char* raw = key.raw();
  std::size_t length = 0;
  bool escaped = false;
  while (raw[length] != '"') {
    if (raw[length] == '\\') {
      escaped = true;
      ++length;
    }
    ++length;
  }
  const std::string_view content(raw, length);
  return escaped ? UnescapeJsonString(content) == name : content == name;
}

std::optional<JsonKind> KindOf(simdjson::ondemand::json_type type) {
  using simdjson::ondemand::json_type;
  switch (type) {
    case json_type::object:
      return JsonKind::Object;
    case json_type::array:
      return JsonKind::Array;
    case json_type::string:
      return JsonKind::String;
    case json_type::number:
      return JsonKind::Number;
    case json_type::boolean:
      return JsonKind::Boolean;
    case json_type::null:
      return JsonKind::Null;
  }
  return std::nullopt;
}

}  // namespace

// One entry per value handed out: where its text starts, its text once known, and for an
// object the on-demand cursor that lookups inside it rewind.
struct ValueSlot {
  const char* start = nullptr;
  std::string_view text;
  simdjson::ondemand::object object;
};

struct TelemetryDocument::Impl {
  ParserLease parsers;  // first, so that it outlives the document that reads through it
  simdjson::padded_string body;
  simdjson::ondemand::document document;
  std::vector<ValueSlot> slots;

  std::optional<JsonValue> Store(simdjson::ondemand::value value);
};

std::optional<JsonValue> TelemetryDocument::Impl::Store(simdjson::ondemand::value value) {
  simdjson::ondemand::json_type type{};
  if (value.type().get(type) != simdjson::SUCCESS) return std::nullopt;
  const std::string_view token = value.raw_json_token();
  const auto kind = KindOf(type);
  if (!kind) return std::nullopt;
  ValueSlot slot;
  slot.start = token.data();
  if (*kind == JsonKind::Object) {
    if (value.get_object().get(slot.object) != simdjson::SUCCESS) return std::nullopt;
  } else if (*kind != JsonKind::Array) {
    slot.text = TrimTrailingWhiteSpace(token);
  }
  slots.push_back(slot);
  return JsonValue{*kind, slots.size() - 1};
}

std::unique_ptr<TelemetryDocument> TelemetryDocument::Parse(std::string_view body) {
  // Only an object counts, so anything else is turned away before the parsers start.
  const auto first = body.find_first_not_of(" \t\n\r");
  if (first == std::string_view::npos || body[first] != '{') return nullptr;

  auto impl = std::make_unique<Impl>();
  impl->body = simdjson::padded_string(body);
  simdjson::dom::element root;
  if ((*impl->parsers).validator.parse(impl->body).get(root) != simdjson::SUCCESS ||
      !root.is_object()) {
    return nullptr;
  }
  if ((*impl->parsers).reader.iterate(impl->body).get(impl->document) != simdjson::SUCCESS) {
    return nullptr;
  }
  ValueSlot rootSlot;
  rootSlot.start = impl->body.data() + first;
  if (impl->document.get_object().get(rootSlot.object) != simdjson::SUCCESS) return nullptr;
  impl->slots.reserve(16);
  impl->slots.push_back(rootSlot);
  return std::unique_ptr<TelemetryDocument>(new TelemetryDocument(std::move(impl)));
}

TelemetryDocument::TelemetryDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TelemetryDocument::~TelemetryDocument() = default;

JsonValue TelemetryDocument::Root() const {
  return JsonValue{JsonKind::Object, 0};
}

std::optional<JsonValue> TelemetryDocument::Find(JsonValue object, std::string_view name) {
  if (object.kind != JsonKind::Object || object.handle >= impl_->slots.size()) {
    return std::nullopt;
  }
  // Each lookup rewinds to the object's start and takes the first member of that name.
  simdjson::ondemand::object& members = impl_->slots[object.handle].object;
  if (members.reset().error() != simdjson::SUCCESS) return std::nullopt;
  for (auto member : members) {
    simdjson::ondemand::field field;
    if (std::move(member).get(field) != simdjson::SUCCESS) return std::nullopt;
    if (KeyEquals(field.key(), name)) return impl_->Store(field.value());
  }
  return std::nullopt;
}

std::string_view TelemetryDocument::Text(JsonValue value) {
  if (value.handle >= impl_->slots.size()) return {};
  ValueSlot& slot = impl_->slots[value.handle];
  if (slot.text.empty()) slot.text = ContainerText(slot.start);
  return slot.text;
}

}  // namespace dashwatch::telemetry
