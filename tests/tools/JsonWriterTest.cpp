#include "document/JsonWriter.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace dashwatch::document {
namespace {

struct DecimalCase {
  double value;
  int decimals;
  const char* text;
};

TEST(JsonWriter, WritesDecimalsAsFixedPointWithAtLeastOneDecimal) {
  const DecimalCase cases[] = {
      {80.0, 4, "80.0"},
      {87.65432, 4, "87.6543"},
      {-12.5, 1, "-12.5"},
      {123456.78, 0, "123457.0"},
      {-0.00001, 4, "0.0"},
      {1e-7, 4, "0.0"},
      {1400.0, 2, "1400.0"},
      {-31234.56789, 4, "-31234.5679"},
      {std::numeric_limits<double>::infinity(), 4, "null"},
      {-1e70, 2, "-10000000000000000725314363815292351261583744096465219555182101554790400.0"},
      {std::numeric_limits<double>::max(), 4, nullptr},  // whole, however long
  };
  for (const DecimalCase& c : cases) {
    JsonWriter w;
    w.BeginObject();
    w.Decimal("v", c.value, c.decimals);
    w.EndObject();
    if (c.text) {
      EXPECT_EQ(w.Result(), std::string("{\"v\":") + c.text + "}") << c.value;
    } else {
      EXPECT_EQ(w.Result().size(), 5u + 309u + 2u + 1u) << w.Result();
    }
  }
}

TEST(JsonWriter, NestsObjectsWithCommasAndEscapesTexts) {
  JsonWriter w;
  w.BeginObject();
  w.Text("say", "a \"quote\", a \\ and a\ttab");
  w.Integer("gear", -1);
  w.BeginObject("empty");
  w.EndObject();
  w.BeginObject("inner");
  w.Boolean("on", true);
  w.Boolean("off", false);
  w.EndObject();
  w.EndObject();
  EXPECT_EQ(w.Result(), R"({"say":"a \"quote\", a \\ and a\u0009tab","gear":-1,"empty":{},)"
                        R"("inner":{"on":true,"off":false}})");
}

}  // namespace
}  // namespace dashwatch::document
