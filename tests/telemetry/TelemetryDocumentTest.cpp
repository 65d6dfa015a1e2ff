// The telemetry document: which bodies count as a document, member lookup and value texts.
#include <gtest/gtest.h>

#include <string>

#include "telemetry/TelemetryDocument.h"

namespace dashwatch::telemetry {
namespace {

std::string Nested(std::size_t depth) {
  // An object holding arrays: `depth` levels of nesting in all.
  return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

struct BodyCase {
  std::string body;
  bool isDocument;
};

class Bodies : public ::testing::TestWithParam<BodyCase> {};

TEST_P(Bodies, CountAsADocumentOnlyWhenOneStrictJsonObject) {
  EXPECT_EQ(TelemetryDocument::Parse(GetParam().body) != nullptr, GetParam().isDocument)
      << GetParam().body;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Bodies,
    ::testing::Values(
        BodyCase{"{}", true}, BodyCase{"{\"a\":1}\n", true}, BodyCase{" \t\r\n{} \t\r\n", true},
        BodyCase{"{\"s\":\"\\ud83d\\ude9a \xE3\x83\x88\"}", true},  // escaped pair and UTF-8
        BodyCase{Nested(TelemetryDocument::kMaxDepth), true},
        BodyCase{Nested(TelemetryDocument::kMaxDepth + 1), false}, BodyCase{"", false},
        BodyCase{"   ", false}, BodyCase{"null", false}, BodyCase{"[]", false},
        BodyCase{"[{}]", false}, BodyCase{"1", false}, BodyCase{"\"{}\"", false},
        BodyCase{"true", false}, BodyCase{"{\"truck\":", false}, BodyCase{"{\"a\":1,}", false},
        BodyCase{"{} {}", false}, BodyCase{"{}x", false}, BodyCase{"{}\f", false},
        BodyCase{"\f{}", false},
        BodyCase{"\xEF\xBB\xBF{}", false},               // a byte-order mark is no white space
        BodyCase{"{\"a\":\"\xC3\"}", false},             // invalid UTF-8
        BodyCase{"{\"a\":\"\xED\xA0\x80\"}", false},     // encoded surrogate
        BodyCase{"{\"a\":\"\\ud800\"}", false},          // lone surrogate escape
        BodyCase{"{\"a\":\"tab\there\"}", false},        // unescaped control character
        BodyCase{std::string("{\"a\":1}\0", 8), false},  // NUL after the object
        BodyCase{"{\"a\":01}", false}, BodyCase{"{\"a\":1.}", false}, BodyCase{"{\"a\":+1}", false},
        BodyCase{"{\"a\":.5}", false}, BodyCase{"{\"a\":NaN}", false},
        BodyCase{"{\"a\":tru}", false}, BodyCase{"{'a':1}", false}, BodyCase{"{a:1}", false},
        BodyCase{"{\"a\":-}", false}, BodyCase{"{\"a\":1e}", false}, BodyCase{"{\"a\":1e+}", false},
        BodyCase{"{\"a\":-01}", false}, BodyCase{"{\"a\":nul}", false},
        BodyCase{"{\"a\":nullx}", false}, BodyCase{"{\"a\":[1 2]}", false},
        BodyCase{"{\"a\":[1,2}", false}, BodyCase{"{\"a\" 1}", false}, BodyCase{"{\"a\":1", false},
        BodyCase{"{1:2}", false}, BodyCase{"{\"a\":1,\"b\"}", false},
        BodyCase{"{\"a\":[1,]}", false}, BodyCase{"{\"a\":{\"b\":1,}}", false},
        BodyCase{"{\"a\":\"\\x\"}", false}, BodyCase{"{\"\\q\":1}", false},
        BodyCase{"{\"a\":1]", false}, BodyCase{"{\"a\":[1}}", false},
        // A value followed by a colon, which a lenient skip would take for a key.
        BodyCase{"{\"a\":\"b\":1}", false}, BodyCase{"{\"a\":{\"b\":\"c\":1}}", false},
        BodyCase{"{\"a\":[\"b\":1]}", false}, BodyCase{"{\"a\":\"\\n\":1}", false},
        BodyCase{"{\"a\":1:2}", false}, BodyCase{"{\"a\":true:1}", false},
        BodyCase{"{\"a\":null:1}", false},
        // Numbers of any magnitude and length are JSON; converting them is the reads' job.
        BodyCase{"{\"a\":1e400}", true}, BodyCase{"{\"a\":-1e-400}", true},
        BodyCase{"{\"a\":" + std::string(400, '9') + "}", true},
        BodyCase{"{\"a\":-0.0e+0}", true}));

TEST(Document, ValueTextsAreAsSent) {
  auto document =
      TelemetryDocument::Parse(R"({"n": -8.5E+1 , "s":"a\"b\u00e9", "t":true,"f":false, "z":null,)"
                               R"( "o":{ "x" : [1, {"y":"}"}] } , "e":[ ], "k":{}})");
  ASSERT_NE(document, nullptr);
  const struct {
    const char* name;
    JsonKind kind;
    const char* text;
  } expected[] = {
      {"n", JsonKind::Number, "-8.5E+1"}, {"s", JsonKind::String, R"("a\"b\u00e9")"},
      {"t", JsonKind::Boolean, "true"},   {"f", JsonKind::Boolean, "false"},
      {"z", JsonKind::Null, "null"},      {"o", JsonKind::Object, R"({ "x" : [1, {"y":"}"}] })"},
      {"e", JsonKind::Array, "[ ]"},      {"k", JsonKind::Object, "{}"},
  };
  for (const auto& member : expected) {
    const auto value = document->Find(document->Root(), member.name);
    ASSERT_TRUE(value) << member.name;
    EXPECT_EQ(value->kind, member.kind) << member.name;
    EXPECT_EQ(document->Text(*value), member.text) << member.name;
  }
  EXPECT_FALSE(document->Find(document->Root(), "missing"));
}

TEST(Document, LookupsInAnyOrderFindTheFirstOccurrence) {
  auto document = TelemetryDocument::Parse(
      R"({"a":1,"o":{"p":{"q":1,"q":2},"r":3,"p":{"q":9}},"b":2,"a":3,"o":{}})");
  ASSERT_NE(document, nullptr);
  const auto root = document->Root();
  const auto object = document->Find(root, "o");
  ASSERT_TRUE(object);
  // Going back and forth between the levels must rewind every time.
  EXPECT_EQ(document->Text(*document->Find(*object, "r")), "3");
  const auto inner = document->Find(*object, "p");
  ASSERT_TRUE(inner);
  EXPECT_EQ(document->Text(*document->Find(*inner, "q")), "1");
  EXPECT_EQ(document->Text(*document->Find(root, "b")), "2");
  EXPECT_EQ(document->Text(*document->Find(root, "a")), "1");
  EXPECT_EQ(document->Text(*document->Find(*inner, "q")), "1");
  EXPECT_EQ(document->Text(*document->Find(*object, "r")), "3");
  EXPECT_EQ(document->Text(*object), R"({"p":{"q":1,"q":2},"r":3,"p":{"q":9}})");
  EXPECT_EQ(document->Text(root).size(), 68U);
  EXPECT_FALSE(document->Find(*document->Find(root, "a"), "x"));  // not an object
}

TEST(Document, DocumentsOnOneThreadDoNotDisturbEachOther) {
  auto first = TelemetryDocument::Parse(R"({"a":"first"})");
  auto second = TelemetryDocument::Parse(R"({"a":"second"})");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->Text(*first->Find(first->Root(), "a")), "\"first\"");
  EXPECT_EQ(second->Text(*second->Find(second->Root(), "a")), "\"second\"");
  second.reset();
  auto third = TelemetryDocument::Parse(R"({"a":"third"})");
  EXPECT_EQ(first->Text(*first->Find(first->Root(), "a")), "\"first\"");
  EXPECT_EQ(third->Text(*third->Find(third->Root(), "a")), "\"third\"");
}

}  // namespace
}  // namespace dashwatch::telemetry
