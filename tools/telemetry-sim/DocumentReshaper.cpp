#include "DocumentReshaper.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "document/JsonWriter.h"

namespace dashwatch::sim {
namespace {

using Path = std::vector<std::string_view>;

// The members that the dashboard reads, parents first.
const std::array<Path, 14> kReadPaths{{
    {"truck"},
    {"truck", "speed"},
    {"truck", "cruiseControlSpeed"},
    {"truck", "odometer"},
    {"truck", "displayedGear"},
    {"truck", "engineRpm"},
    {"truck", "fuel"},
    {"truck", "fuelCapacity"},
    {"truck", "placement"},
    {"truck", "placement", "x"},
    {"truck", "placement", "y"},
    {"truck", "placement", "z"},
    {"navigation"},
    {"navigation", "speedLimit"},
}};
constexpr std::size_t kFirstValuePath = 1;

bool IsRead(const Path& path) {
  return std::find(kReadPaths.begin(), kReadPaths.end(), path) != kReadPaths.end();
}

// Decides, per member, what becomes of it: nothing (dropped) or the JSON text written.
// Objects are not decided here: their members are visited in turn.
using MemberRule =
    std::function<std::optional<std::string>(const Path& path, simdjson::dom::element value)>;
// Reorders and extends the members of an object before they are written.
using ObjectRule = std::function<void(
    const Path& path, std::vector<std::pair<std::string, simdjson::dom::element>>& members,
    std::vector<std::pair<std::string, std::string>>& extras)>;

void WriteObject(document::JsonWriter& writer, const Path& path, simdjson::dom::object object,
                 const MemberRule& memberRule, const ObjectRule& objectRule) {
  std::vector<std::pair<std::string, simdjson::dom::element>> members;
  for (const auto field : object) members.emplace_back(std::string(field.key), field.value);
  std::vector<std::pair<std::string, std::string>> extras;
  if (objectRule) objectRule(path, members, extras);
  for (const auto& [key, text] : extras) writer.Raw(key, text);
  for (const auto& [key, value] : members) {
    Path inner = path;
    inner.push_back(key);
    const auto decided = memberRule(inner, value);
    if (decided && decided->empty()) {
      simdjson::dom::object child;
      if (value.get_object().get(child) == simdjson::SUCCESS) {
        writer.BeginObject(key);
        WriteObject(writer, inner, child, memberRule, objectRule);
        writer.EndObject();
        continue;
      }
    }
    if (decided) writer.Raw(key, decided->empty() ? simdjson::to_string(value) : *decided);
  }
}

// The document rewritten under the rules; an empty decision keeps a member as it is.
std::optional<std::string> Rewrite(std::string_view document, const MemberRule& memberRule,
                                   const ObjectRule& objectRule = {}) {
  simdjson::dom::parser parser;
  simdjson::dom::object root;
  if (parser.parse(simdjson::padded_string(document)).get_object().get(root) != simdjson::SUCCESS) {
    return std::nullopt;
  }
  document::JsonWriter writer;
  writer.BeginObject();
  WriteObject(writer, {}, root, memberRule, objectRule);
  writer.EndObject();
  return writer.Result();
}

// JSON text of a kind other than the value's own.
std::string OtherKind(simdjson::dom::element value, std::mt19937& random) {
  static constexpr std::array<const char*, 6> kTexts = {"\"changed\"", "12.5",        "true",
                                                        "null",        "[1,\"two\"]", "{\"a\":1}"};
  std::string text;
  do {
    text = kTexts[random() % kTexts.size()];
  } while ((value.is_string() && text.front() == '"') || (value.is_number() && text == "12.5") ||
           (value.is_bool() && text == "true") || (value.is_null() && text == "null") ||
           (value.is_array() && text.front() == '[') || (value.is_object() && text.front() == '{'));
  return text;
}

}  // namespace

std::optional<std::string> Reshaped(std::string_view document, std::uint32_t variant) {
  std::mt19937 random(variant);
  const MemberRule members = [&random](const Path& path,
                                       simdjson::dom::element value) -> std::optional<std::string> {
    if (IsRead(path)) return std::string();
    const auto roll = random() % 10;
    if (roll == 0) return std::nullopt;              // dropped
    if (roll == 1) return OtherKind(value, random);  // another kind
    return std::string();
  };
  int extraCount = 0;
  const ObjectRule objects = [&random, &extraCount](const Path&, auto& fields, auto& extras) {
    std::shuffle(fields.begin(), fields.end(), random);
    if (random() % 2 == 0) {
      const std::string name = "chaosExtra" + std::to_string(++extraCount);
      extras.emplace_back(name,
                          random() % 2 == 0 ? "{\"speed\":\"fast\",\"on\":[true]}" : "-0.5e3");
    }
  };
  return Rewrite(document, members, objects);
}

std::optional<std::string> WithUnconvertibleValue(std::string_view document,
                                                  std::uint32_t variant) {
  const std::size_t values = kReadPaths.size() - kFirstValuePath;
  const Path& broken = kReadPaths[kFirstValuePath + variant % values];
  if (broken.size() == 1 || broken.back() == "placement") {
    // A parent: its value read as a number would be an object, so take its first member.
    return WithUnconvertibleValue(document, variant + 1);
  }
  static constexpr std::array<const char*, 4> kValues = {"\"87.6\"", "null", "{}", "\"\""};
  const std::string value =
      broken.back() == "displayedGear" ? "5.0" : kValues[(variant / values) % kValues.size()];
  return Rewrite(document, [&](const Path& path, simdjson::dom::element) {
    return path == broken ? std::optional<std::string>(value) : std::string();
  });
}

std::optional<std::string> WithMissingMember(std::string_view document, std::uint32_t variant) {
  const Path& missing = kReadPaths[variant % kReadPaths.size()];
  return Rewrite(document, [&](const Path& path, simdjson::dom::element) {
    return path == missing ? std::nullopt : std::optional<std::string>(std::string());
  });
}

}  // namespace dashwatch::sim
