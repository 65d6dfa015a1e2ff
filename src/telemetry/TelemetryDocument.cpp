#include "TelemetryDocument.h"

#include <simdjson.h>

#include <limits>
#include <vector>

#include "JsonNumber.h"

namespace dashwatch::telemetry {
namespace {

namespace ondemand = simdjson::ondemand;

// Parsers are reused from cycle to cycle on the same thread; each live document holds its
// own, so documents never share one. A parser that grew for a very large body is dropped
// rather than kept for the rest of the run.
constexpr std::size_t kLargestKeptCapacity = 1024 * 1024;

std::vector<std::unique_ptr<ondemand::parser>>& IdleParsers() {
  thread_local std::vector<std::unique_ptr<ondemand::parser>> idle;
  return idle;
}

class ParserLease {
 public:
  ParserLease() {
    auto& idle = IdleParsers();
    if (idle.empty()) {
      parser_ = std::make_unique<ondemand::parser>();
    } else {
      parser_ = std::move(idle.back());
      idle.pop_back();
    }
  }
  ~ParserLease() {
    if (!parser_ || parser_->capacity() > kLargestKeptCapacity) return;
    try {
      IdleParsers().push_back(std::move(parser_));
    } catch (...) {
      // Without room to keep it, the parser is simply released.
    }
  }
  ParserLease(const ParserLease&) = delete;
  ParserLease& operator=(const ParserLease&) = delete;

  ondemand::parser& operator*() const { return *parser_; }

 private:
  std::unique_ptr<ondemand::parser> parser_;
};

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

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

// A value reachable from the root through object members only: the values that lookups can
// find. Members of one object are chained in document order.
struct Node {
  JsonKind kind = JsonKind::Null;
  const char* start = nullptr;
  std::string_view text;  // known at once for scalars, worked out when asked for containers
  std::string_view key;   // its name in its object, unescaped
  std::size_t firstMember = kNone;
  std::size_t lastMember = kNone;
  std::size_t nextMember = kNone;
};

// Walks the whole document once. simdjson's on-demand reader checks UTF-8, strings, escapes
// and the punctuation between values as they are visited; the walk visits every value and
// checks what on-demand leaves to its user: each number's grammar (of any magnitude), the
// literal words, the nesting depth, and that nothing follows the root. Along the way it
// records the members that lookups can reach.
class DocumentWalker {
 public:
  explicit DocumentWalker(std::vector<Node>& nodes) : nodes_(nodes) {}

  bool Object(ondemand::object object, std::size_t depth, std::size_t node) {
    if (depth > TelemetryDocument::kMaxDepth) return false;
    for (auto member : object) {
      ondemand::field field;
      std::string_view key;
      if (std::move(member).get(field) != simdjson::SUCCESS || !Key(field, key)) return false;
      std::size_t child = kNone;
      if (node != kNone) {
        child = nodes_.size();
        nodes_.push_back(Node{});
        nodes_[child].key = key;
        Node& parent = nodes_[node];
        if (parent.lastMember == kNone) {
          parent.firstMember = child;
        } else {
          nodes_[parent.lastMember].nextMember = child;
        }
        parent.lastMember = child;
      }
      if (!Value(field.value(), depth + 1, child)) return false;
    }
    return true;
  }

 private:
  bool Value(ondemand::value value, std::size_t depth, std::size_t node) {
    ondemand::json_type type{};
    if (value.type().get(type) != simdjson::SUCCESS) return false;
    const std::string_view token = value.raw_json_token();
    const std::string_view text = TrimTrailingWhiteSpace(token);
    if (node != kNone) nodes_[node].start = token.data();
    switch (type) {
      case ondemand::json_type::object: {
        if (node != kNone) nodes_[node].kind = JsonKind::Object;
        ondemand::object object;
        return value.get_object().get(object) == simdjson::SUCCESS && Object(object, depth, node);
      }
      case ondemand::json_type::array: {
        if (node != kNone) nodes_[node].kind = JsonKind::Array;
        ondemand::array array;
        return value.get_array().get(array) == simdjson::SUCCESS && Array(array, depth);
      }
      case ondemand::json_type::string: {
        // The string must be consumed: a value left for the reader to skip is not checked
        // for what follows it. Only a string with escapes needs decoding to be checked.
        std::string_view unescaped;
        ondemand::raw_json_string raw;
        const bool valid = text.find('\\') == std::string_view::npos
                               ? value.get_raw_json_string().get(raw) == simdjson::SUCCESS
                               : value.get_string().get(unescaped) == simdjson::SUCCESS;
        return Scalar(node, JsonKind::String, text, valid);
      }
      case ondemand::json_type::number:
        return Scalar(node, JsonKind::Number, text, IsJsonNumber(text));
      case ondemand::json_type::boolean:
        return Scalar(node, JsonKind::Boolean, text, text == "true" || text == "false");
      case ondemand::json_type::null:
        return Scalar(node, JsonKind::Null, text, text == "null");
    }
    return false;
  }

  // The member's name. Most names have no escapes and are taken as they stand in the body;
  // only the others are decoded, which also checks their escapes.
  static bool Key(ondemand::field& field, std::string_view& key) {
    const char* raw = field.key().raw();
    std::size_t length = 0;
    while (raw[length] != '"' && raw[length] != '\\') ++length;
    if (raw[length] == '"') {
      key = std::string_view(raw, length);
      return true;
    }
    return field.unescaped_key().get(key) == simdjson::SUCCESS;
  }

  bool Array(ondemand::array array, std::size_t depth) {
    if (depth > TelemetryDocument::kMaxDepth) return false;
    for (auto element : array) {
      ondemand::value value;
      if (std::move(element).get(value) != simdjson::SUCCESS) return false;
      if (!Value(value, depth + 1, kNone)) return false;
    }
    return true;
  }

  bool Scalar(std::size_t node, JsonKind kind, std::string_view text, bool valid) {
    if (node != kNone) {
      nodes_[node].kind = kind;
      nodes_[node].text = text;
    }
    return valid;
  }

  std::vector<Node>& nodes_;
};

}  // namespace

struct TelemetryDocument::Impl {
  ParserLease parser;  // first, so that it outlives the document that reads through it
  simdjson::padded_string body;
  ondemand::document document;
  std::vector<Node> nodes;  // the root first
};

std::unique_ptr<TelemetryDocument> TelemetryDocument::Parse(std::string_view body) {
  // Only an object counts, so anything else is turned away before the parser starts.
  const auto first = body.find_first_not_of(" \t\n\r");
  if (first == std::string_view::npos || body[first] != '{') return nullptr;

  auto impl = std::make_unique<Impl>();
  impl->body = simdjson::padded_string(body);
  ondemand::object root;
  if ((*impl->parser).iterate(impl->body).get(impl->document) != simdjson::SUCCESS ||
      impl->document.get_object().get(root) != simdjson::SUCCESS) {
    return nullptr;
  }
  impl->nodes.reserve(256);
  impl->nodes.emplace_back();
  impl->nodes.front().kind = JsonKind::Object;
  impl->nodes.front().start = impl->body.data() + first;
  DocumentWalker walker(impl->nodes);
  // After the root, the reader must stand at the end: anything else is trailing content.
  if (!walker.Object(root, 1, 0) ||
      impl->document.current_location().error() != simdjson::OUT_OF_BOUNDS) {
    return nullptr;
  }
  return std::unique_ptr<TelemetryDocument>(new TelemetryDocument(std::move(impl)));
}

TelemetryDocument::TelemetryDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TelemetryDocument::~TelemetryDocument() = default;

JsonValue TelemetryDocument::Root() const {
  return JsonValue{JsonKind::Object, 0};
}

std::optional<JsonValue> TelemetryDocument::Find(JsonValue object, std::string_view name) {
  const std::vector<Node>& nodes = impl_->nodes;
  if (object.kind != JsonKind::Object || object.handle >= nodes.size()) return std::nullopt;
  // Members are chained in document order, so the first match is the first occurrence.
  for (std::size_t at = nodes[object.handle].firstMember; at != kNone; at = nodes[at].nextMember) {
    if (nodes[at].key == name) return JsonValue{nodes[at].kind, at};
  }
  return std::nullopt;
}

std::string_view TelemetryDocument::Text(JsonValue value) {
  if (value.handle >= impl_->nodes.size()) return {};
  Node& node = impl_->nodes[value.handle];
  if (node.text.empty()) node.text = ContainerText(node.start);
  return node.text;
}

}  // namespace dashwatch::telemetry
