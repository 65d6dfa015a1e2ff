#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentReading.h"
#include "FakeGame.h"
#include "game/ConfigurationEvents.h"
#include "game/FixedText.h"

namespace dashwatch::plugin::test {
namespace {

sdk::Configuration ConfigurationOf(const char* id, std::vector<sdk::NamedValue>& attributes) {
  attributes.push_back({});  // the end: a null name
  return {id, attributes.data()};
}

// The game's strings die after the call: buffers of the test's own, overwritten once the
// event was taken, stand in for them.
TEST(ConfigurationEvents, TextsOutliveTheGamesStrings) {
  std::string city = "Kassel", cargo = "Lumber", brand = "Scania";
  std::vector<sdk::NamedValue> job = {Attribute("source.city", StringValue(city.c_str())),
                                      Attribute("cargo", StringValue(cargo.c_str()))};
  std::vector<sdk::NamedValue> truck = {Attribute("brand", StringValue(brand.c_str()))};
  FrameValues frame{};
  ApplyConfiguration(ConfigurationOf("job", job), frame);
  ApplyConfiguration(ConfigurationOf("truck", truck), frame);
  city.assign(city.size(), 'X');
  cargo.assign(cargo.size(), 'X');
  brand.assign(brand.size(), 'X');

  const std::string document = DocumentOf(frame);
  EXPECT_EQ(MemberAt(document, "/job/sourceCity"), Member(std::string("Kassel")));
  EXPECT_EQ(MemberAt(document, "/job/cargo"), Member(std::string("Lumber")));
  EXPECT_EQ(MemberAt(document, "/truck/make"), Member(std::string("Scania")));
}

// Texts a JSON writer must escape, and city names in other scripts, reach the document as
// they were and the document stays JSON.
TEST(ConfigurationEvents, AnyTextRoundTripsThroughTheDocument) {
  const std::string texts[] = {
      "Say \"hi\"", "C:\\trucks\\", "tab\there", "line\nbreak", "bell\x07 and \x1f", "Köln", "Łódź",
      "Zürich",     "東京",         "Москва",    "🚚 → 🏁",
  };
  for (const std::string& text : texts) {
    std::vector<sdk::NamedValue> job = {Attribute("destination.city", StringValue(text.c_str()))};
    FrameValues frame{};
    ApplyConfiguration(ConfigurationOf("job", job), frame);
    EXPECT_EQ(MemberAt(DocumentOf(frame), "/job/destinationCity"), Member(text)) << text;
  }
}

TEST(FixedText, CutsLongTextsAtAUtf8Boundary) {
  struct Cut {
    std::string text;
    std::string kept;
  };
  const std::string a127(127, 'a');
  const Cut cuts[] = {
      {a127 + "é", a127},  // 2-byte sequence split after its lead byte
      {std::string(126, 'a') + "€", std::string(126, 'a')},  // 3 bytes, 2 would fit
      {std::string(125, 'a') + "🚚", std::string(125, 'a')},  // 4 bytes, 3 would fit
      {a127 + "a" + "é", a127 + "a"},                        // the cut falls before the sequence
      {std::string(128, 'b'), std::string(128, 'b')},        // exactly full
  };
  for (const Cut& cut : cuts) {
    Text text;
    text.Assign(cut.text);
    EXPECT_EQ(text.View(), cut.kept) << cut.text.size() << " bytes";
  }
}

TEST(ConfigurationEvents, EmptyAttributesMeanNoJobOrTruck) {
  std::string city = "Kassel";
  std::vector<sdk::NamedValue> job = {Attribute("source.city", StringValue(city.c_str())),
                                      Attribute("income", U64Value(900))};
  std::vector<sdk::NamedValue> truck = {Attribute("fuel.capacity", FloatValue(400.0f))};
  std::vector<sdk::NamedValue> none;
  std::vector<sdk::NamedValue> none2;
  FrameValues frame{};
  ApplyConfiguration(ConfigurationOf("job", job), frame);
  ApplyConfiguration(ConfigurationOf("truck", truck), frame);
  ASSERT_TRUE(frame.job.present);
  ASSERT_EQ(frame.truck.fuelCapacity, 400.0f);

  ApplyConfiguration(ConfigurationOf("job", none), frame);
  ApplyConfiguration(ConfigurationOf("truck", none2), frame);
  EXPECT_FALSE(frame.job.present);
  EXPECT_EQ(frame.job.sourceCity.View(), "");
  EXPECT_EQ(frame.job.income, 0u);
  EXPECT_EQ(frame.truck.fuelCapacity, 0.0f);
}

TEST(ConfigurationEvents, DeliveredOrCancelledJobLeavesNoJob) {
  for (const char* event : {"job.delivered", "job.cancelled"}) {
    std::vector<sdk::NamedValue> job = {Attribute("delivery.time", U32Value(5000))};
    FrameValues frame{};
    ApplyConfiguration(ConfigurationOf("job", job), frame);
    const sdk::NamedValue end{};
    ApplyGameplayEvent({event, &end}, frame);
    EXPECT_FALSE(frame.job.present) << event;
    EXPECT_EQ(frame.job.deliveryTimeMinutes, 0u) << event;
  }
  std::vector<sdk::NamedValue> job = {Attribute("delivery.time", U32Value(5000))};
  FrameValues frame{};
  ApplyConfiguration(ConfigurationOf("job", job), frame);
  const sdk::NamedValue end{};
  ApplyGameplayEvent({"player.fined", &end}, frame);
  EXPECT_TRUE(frame.job.present) << "a fine leaves the job";
}

TEST(ConfigurationEvents, AttributesOfAnotherTypeOrIndexedStayDefault) {
  sdk::NamedValue wheel = Attribute("wheels.count", U32Value(99));
  wheel.index = 0;  // an array element, not the count
  std::vector<sdk::NamedValue> truck = {Attribute("fuel.capacity", StringValue("lots")),
                                        Attribute("rpm.limit", U32Value(2500)), wheel,
                                        Attribute("brand", FloatValue(1.0f))};
  FrameValues frame{};
  ApplyConfiguration(ConfigurationOf("truck", truck), frame);
  EXPECT_EQ(frame.truck.fuelCapacity, 0.0f);
  EXPECT_EQ(frame.truck.rpmLimit, 2500.0f) << "a number of another type still reads";
  EXPECT_EQ(frame.truck.wheelCount, 0u);
  EXPECT_EQ(frame.truck.brand.View(), "");
}

TEST(ConfigurationEvents, FirstTrailerByEitherName) {
  for (const char* id : {"trailer", "trailer.0"}) {
    std::vector<sdk::NamedValue> trailer = {Attribute("wheels.count", U32Value(6))};
    FrameValues frame{};
    ApplyConfiguration(ConfigurationOf(id, trailer), frame);
    EXPECT_EQ(frame.trailerConfig.wheelCount, 6u) << id;
  }
  std::vector<sdk::NamedValue> second = {Attribute("wheels.count", U32Value(6))};
  FrameValues frame{};
  ApplyConfiguration(ConfigurationOf("trailer.1", second), frame);
  EXPECT_EQ(frame.trailerConfig.wheelCount, 0u) << "only the first trailer is shown";
}

}  // namespace
}  // namespace dashwatch::plugin::test
