// Nothing a server sends may crash the reader: broken and hostile bodies, generated and
// mutated, go through the document parse and both reads. Run under the sanitizers too.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "RecordingViews.h"
#include "telemetry/ConversionError.h"
#include "telemetry/TelemetryDocument.h"
#include "telemetry/TruckReadouts.h"

namespace dashwatch::telemetry {
namespace {

// simdjson's own fully validating DOM parser, as a second opinion on which bodies are JSON
// objects. It limits numbers to the double range, which the document does not.
std::optional<bool> DomSaysDocument(const std::string& body) {
  thread_local simdjson::dom::parser parser = [] {
    simdjson::dom::parser fresh;
    if (fresh.allocate(64 * 1024, TelemetryDocument::kMaxDepth) != simdjson::SUCCESS) {
      throw std::bad_alloc();
    }
    return fresh;
  }();
  simdjson::dom::element root;
  const auto error = parser.parse(simdjson::padded_string(body)).get(root);
  if (error == simdjson::NUMBER_ERROR) return std::nullopt;
  return error == simdjson::SUCCESS && root.is_object();
}

// Parses and reads as a cycle would; a read may stop with a ConversionError, nothing else
// may happen. Every text found must lie inside the body.
void ReadLikeACycle(const std::string& body) {
  auto document = TelemetryDocument::Parse(body);
  if (const auto expected = DomSaysDocument(body)) {
    ASSERT_EQ(document != nullptr, *expected) << "the two parsers disagree";
  }
  if (!document) return;
  testing::EventLog shown;
  testing::RecordingSink sink(shown);
  Placement placement;
  try {
    ReadTruck(*document, sink, placement);
    ReadNavigation(*document, sink);
  } catch (const ConversionError&) {
    // The expected way for a read to stop.
  }
  for (const auto& text : shown) ASSERT_LE(text.size(), 15U + text.find('=') + 1) << text;
  const auto root = document->Root();
  for (const char* name : {"truck", "navigation", "a"}) {
    if (const auto value = document->Find(root, name)) {
      const std::string_view text = document->Text(*value);
      ASSERT_NE(body.find(text), std::string::npos);
    }
  }
}

std::vector<std::string> HostileBodies() {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string deepObjects = [] {
    std::string body;
    for (int i = 0; i < 100000; ++i) body += "{\"a\":";
    return body + "1" + std::string(100000, '}');
  }();
  std::vector<std::string> bodies = {
      deep,
      "{\"truck\":" + deep + "}",
      deepObjects,
      std::string(100000, '['),
      std::string(100000, '{'),
      "{\"truck\":{\"speed\":\"\xC3\x28\"}}",
      "{\"truck\":{\"speed\":\"\\ud800\"}}",
      "{\"truck\":{\"speed\":\"\\udc00\\ud800\"}}",
      "{\"truck\":{\"speed\":\"\\u\"}}",
      "{\"truck\":{\"sp\\ud83d\\ude9aeed\":1}}",
      "{\"truck\":{\"\\ud83d\":1}}",
      "{\"truck\":{\"speed\":1e400}}",
      "{\"truck\":{\"speed\":-1e400}}",
      "{\"truck\":{\"speed\":1e-400,\"cruiseControlSpeed\":-1e-400}}",
      "{\"truck\":{\"speed\":" + std::string(400, '9') + "}}",
      "{\"truck\":{\"speed\":-" + std::string(400, '9') + "}}",
      "{\"truck\":{\"speed\":0." + std::string(400, '9') + "}}",
      "{\"truck\":{\"speed\":1" + std::string(400, '0') + "e-400}}",
      "{\"truck\":{\"displayedGear\":" + std::string(400, '1') + "}}",
      std::string("{\"truck\":{\"speed\":1\0}}", 21),
      std::string("{\"truck\0\":{}}", 13),
      std::string("\0{}", 3),
      "\xEF\xBB\xBF" + std::string(testing::kWorkedExample),
      "\xFE\xFF{}",
      "{\"a\":\"\\",
      "{\"a\":\"",
      "{\"a\"",
      "{\"a\":}",
      "{\"a\":1,,\"b\":2}",
      "{\"a\" 1}",
      "{\"a\":1 \"b\":2}",
      "{\"a\":[1,2}",
      "{\"a\":{]}",
      "{\"truck\":{\"speed\":--1}}",
      "{\"truck\":{\"speed\":1e}}",
      "{\"truck\":{\"speed\":1e+}}",
      "{\"truck\":{\"speed\":0x10}}",
      "{\"truck\":{\"speed\":Infinity}}",
      "{\"truck\":{\"speed\":nan}}",
      " \t\r\n" + std::string(testing::kWorkedExample) + " \t\r\n",
      "\v" + std::string(testing::kWorkedExample),
      std::string(testing::kWorkedExample) + "\xC2\xA0",
  };
  // Every member on a read path given every kind of value, and the parents too.
  const char* kinds[] = {"\"text\"",  "\"\"",  "true", "false", "null",   "{}",     "[]",
                         "{\"x\":1}", "[1,2]", "-0",   "1e308", "-1e308", "2e-308", "5e-324"};
  const char* members[] = {"\"speed\":87.6543",
                           "\"cruiseControlSpeed\":80.0",
                           "\"odometer\":123456.78",
                           "\"displayedGear\":11",
                           "\"engineRpm\":1432.9",
                           "\"fuel\":432.6",
                           "\"fuelCapacity\":1400.0",
                           "\"x\":-31234.5",
                           "\"y\":56.125",
                           "\"z\":-12345.25",
                           "\"speedLimit\":90.0"};
  for (const char* member : members) {
    const std::string from = member;
    const std::string name = from.substr(0, from.find(':') + 1);
    for (const char* kind : kinds) bodies.push_back(testing::WorkedExampleWith(from, name + kind));
  }
  for (const char* parent : {"\"truck\":", "\"placement\":", "\"navigation\":"}) {
    for (const char* kind : kinds) {
      bodies.push_back(testing::WorkedExampleWith(parent, std::string(parent) + kind + ",\"_\":"));
    }
  }
  return bodies;
}

TEST(HostileBodies, GeneratedCorpusNeverCrashesTheReader) {
  for (const auto& body : HostileBodies()) {
    SCOPED_TRACE(body.substr(0, 80));
    ReadLikeACycle(body);
  }
}

TEST(HostileBodies, DeepNestingIsRefusedRatherThanRecursedInto) {
  EXPECT_EQ(TelemetryDocument::Parse(HostileBodies()[0]), nullptr);
  EXPECT_EQ(TelemetryDocument::Parse(HostileBodies()[2]), nullptr);
}

// Deterministic random edits of valid documents: bytes replaced or inserted (mostly
// JSON-significant ones), deleted, duplicated slices and swaps. Each body is also checked
// against simdjson's DOM parser, so a structural fault the reader lets through shows.
TEST(HostileBodies, MutatedDocumentsNeverCrashTheReader) {
  const std::string originals[] = {
      std::string(testing::kWorkedExample) + "\n",
      R"({"a":[1,"x",{"b":null,"c":[true,false,[]]},-0.5e+3],"d":"\u00e9\\\"","e":{}} )",
      R"({"k":[[[[{"z":"q"}]]]],"s":"a:b,c}d]","t":[{},{},[[],[]]]})",
  };
  std::string interesting = "{}[]\":,\\-+.eE0159 \t\nuntrfals\xC3\xFF";
  interesting += '\0';
  std::mt19937 random(7);
  for (int round = 0; round < 30000; ++round) {
    std::string body = originals[round % 3];
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int edit = 0; edit < edits && !body.empty(); ++edit) {
      const std::size_t at = random() % body.size();
      switch (random() % 6) {
        case 0:
          body[at] = interesting[random() % interesting.size()];
          break;
        case 1:
          body.insert(at, 1, interesting[random() % interesting.size()]);
          break;
        case 2:
          body.erase(at, 1 + random() % 3);
          break;
        case 3:
          body.insert(at, body.substr(random() % body.size(), random() % 12));
          break;
        case 4:
          std::swap(body[at], body[random() % body.size()]);
          break;
        case 5:
          body[at] = static_cast<char>(random() % 256);
          break;
      }
    }
    SCOPED_TRACE(body);
    ReadLikeACycle(body);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace dashwatch::telemetry
