// The host's channels at points of the scripted drive, turned back into the document's
// units the way a plugin does, give the simulator's document values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "ChannelTable.h"
#include "Configurations.h"
#include "DriveScript.h"
#include "TelemetryDocument.h"
#include "ValueConversion.h"
#include "document/GameDate.h"

namespace dashwatch::gamehost {
namespace {

using V = document::TelemetryValues;

sdk::Value Read(const V& values, const std::string& name) {
  const auto channel = FindChannel(name);
  EXPECT_TRUE(channel) << name;
  const auto value = channel ? ReadChannel(*channel, values) : std::nullopt;
  EXPECT_TRUE(value) << name;
  return value ? *value : MakeBool(false);
}

struct Row {
  const char* channel;
  std::function<double(const sdk::Value&)> toDocument;  // as a plugin reads it
  std::function<double(const V&)> document;             // the simulator's value
  double tolerance;
};

double Kmh(const sdk::Value& v) {
  return v.floatValue * 3.6;
}
double Real(const sdk::Value& v) {
  return v.floatValue;
}

// Float precision: a float keeps 24 bits, about 7 significant digits.
const Row kRows[] = {
    {"truck.speed", Kmh, [](const V& v) { return v.truck.motion.speedKmh; }, 1e-4},
    {"truck.cruise_control", Kmh, [](const V& v) { return v.truck.motion.cruiseControlSpeedKmh; },
     1e-4},
    // The document writes the limit as a whole number.
    {"truck.navigation.speed.limit", [](const sdk::Value& v) { return std::round(Kmh(v)); },
     [](const V& v) { return v.navigation.speedLimitKmh; }, 0.0},
    {"truck.engine.rpm", Real, [](const V& v) { return v.truck.motion.engineRpm; }, 1e-3},
    {"truck.engine.gear", [](const sdk::Value& v) { return v.s32; },
     [](const V& v) { return v.truck.motion.gear; }, 0.0},
    {"truck.displayed.gear", [](const sdk::Value& v) { return v.s32; },
     [](const V& v) { return v.truck.motion.displayedGear; }, 0.0},
    {"truck.fuel.amount", Real, [](const V& v) { return v.truck.fuel.fuelLitres; }, 1e-4},
    {"truck.fuel.consumption.average", Real,
     [](const V& v) { return v.truck.fuel.fuelAverageConsumption; }, 1e-7},
    {"truck.fuel.warning", [](const sdk::Value& v) { return v.boolValue; },
     [](const V& v) { return v.truck.fuel.fuelWarningOn ? 1.0 : 0.0; }, 0.0},
    {"truck.odometer", Real, [](const V& v) { return v.truck.motion.odometerKm; }, 0.01},
    {"local.scale", Real, [](const V& v) { return v.game.timeScale; }, 0.0},
    {"truck.navigation.distance", Real,
     [](const V& v) { return v.navigation.estimatedDistanceMetres; }, 0.02},
    // Seconds, as the document keeps them.
    {"truck.navigation.time", Real,
     [](const V& v) { return static_cast<double>(v.navigation.estimatedSeconds); }, 0.0},
    {"truck.brake.parking", [](const sdk::Value& v) { return v.boolValue; },
     [](const V& v) { return v.truck.controls.parkBrakeOn ? 1.0 : 0.0; }, 0.0},
    {"truck.wear.engine", Real, [](const V& v) { return v.truck.wear.engine; }, 1e-7},
    {"trailer.wear.body", Real, [](const V& v) { return v.trailer.wearBody; }, 1e-7},
    {"trailer.connected", [](const sdk::Value& v) { return v.boolValue; },
     [](const V& v) { return v.trailer.attached ? 1.0 : 0.0; }, 0.0},
};

// Driving off, slowing down, cruising, paused's moment, reversing, late in the loop.
const double kDriveTimes[] = {0.0, 27.3, 60.0, 110.0, 200.1, 225.0, 480.0};

TEST(DriveChannels, TurnBackIntoTheSimulatorsValues) {
  for (const double t : kDriveTimes) {
    const V values = sim::DriveValues(sim::DriveStateAt(t));
    for (const Row& row : kRows) {
      SCOPED_TRACE(std::string(row.channel) + " at " + std::to_string(t) + " s");
      EXPECT_NEAR(row.toDocument(Read(values, row.channel)), row.document(values), row.tolerance);
    }
  }
}

// The game counts whole minutes, the document seconds: the dates agree to the minute, and
// exactly where the drive's clock stands on a whole minute (every 60 s of the drive).
TEST(DriveChannels, GameMinutesGiveTheDocumentsDates) {
  for (const double t : kDriveTimes) {
    SCOPED_TRACE(t);
    const V values = sim::DriveValues(sim::DriveStateAt(t));
    const std::int64_t minutes = Read(values, "game.time").u32;
    EXPECT_EQ(minutes, values.game.timeSeconds / 60);
    const std::int64_t restStop = Read(values, "rest.stop").s32;
    EXPECT_EQ(restStop, values.game.nextRestStopSeconds / 60);
    if (std::fmod(t, 60.0) == 0.0) {
      EXPECT_EQ(document::WriteGameDate(minutes * 60),
                document::WriteGameDate(values.game.timeSeconds));
      EXPECT_EQ(document::WriteGameDate(restStop * 60),
                document::WriteGameDate(values.game.nextRestStopSeconds));
    }
  }
  const V atMinute = sim::DriveValues(sim::DriveStateAt(60.0));
  EXPECT_EQ(document::WriteGameDate(Read(atMinute, "game.time").u32 * std::int64_t{60}),
            "0001-01-05T05:30:00Z");
}

TEST(DriveChannels, PlacementIsTheDocumentsInDoublesAndTurns) {
  const V values = sim::DriveValues(sim::DriveStateAt(95.0));
  const sdk::Value placement = Read(values, "truck.world.placement");
  ASSERT_EQ(placement.type, sdk::kDPlacement);
  const auto& p = values.truck.placement;
  EXPECT_EQ(placement.dplacement.position.x, p.x);
  EXPECT_EQ(placement.dplacement.position.y, p.y);
  EXPECT_EQ(placement.dplacement.position.z, p.z);
  EXPECT_NEAR(placement.dplacement.orientation.heading, p.heading, 1e-7);
  EXPECT_NEAR(placement.dplacement.orientation.pitch, p.pitch, 1e-7);
}

// A table typo (a float reader for a u32 channel, a name twice) would hand plugins values of
// the wrong type.
TEST(DriveChannels, EveryChannelGivesItsDeclaredTypeUnderOneName) {
  const V values = sim::DriveValues(sim::DriveStateAt(60.0));
  std::set<std::string_view> names;
  for (const auto table : {GameAndTruckChannels(), TrailerChannels()}) {
    for (const ChannelSpec& spec : table) {
      SCOPED_TRACE(spec.name);
      EXPECT_TRUE(names.insert(spec.name).second) << "twice";
      EXPECT_EQ(spec.read(values).type, spec.type);
    }
  }
}

TEST(DriveChannels, OnlyTheFirstTrailerHasValues) {
  const V values = sim::DriveValues(sim::DriveStateAt(60.0));
  for (const char* name : {"trailer.connected", "trailer.0.connected"}) {
    const auto channel = FindChannel(name);
    ASSERT_TRUE(channel) << name;
    EXPECT_TRUE(ReadChannel(*channel, values)) << name;
  }
  const auto second = FindChannel("trailer.1.world.placement");
  ASSERT_TRUE(second);
  EXPECT_FALSE(ReadChannel(*second, values));
  EXPECT_FALSE(FindChannel("trailer.x.connected"));
  EXPECT_FALSE(FindChannel("trailer."));
}

const Attribute* Find(const AttributeSet& set, const std::string& name) {
  for (const Attribute& a : set.attributes) {
    if (a.name == name) {
      return &a;
    }
  }
  return nullptr;
}

TEST(DriveConfigurations, CarryTheSimulatorsTruckAndJob) {
  const V values = sim::DriveValues(sim::DriveStateAt(60.0));
  const auto sets = DriveConfigurations(values, true);
  ASSERT_EQ(sets.size(), 14u);
  const AttributeSet& truck = sets[1];
  ASSERT_EQ(truck.id, "truck");
  EXPECT_EQ(Find(truck, "brand")->text, "Scania");
  EXPECT_EQ(Find(truck, "brand_id")->text, values.truck.identity.id);
  EXPECT_EQ(Find(truck, "name")->text, "R");
  EXPECT_EQ(Find(truck, "fuel.capacity")->value.floatValue, 1400.0f);
  EXPECT_EQ(Find(truck, "rpm.limit")->value.floatValue, 2500.0f);
  EXPECT_EQ(Find(truck, "gears.forward")->value.u32, 12u);
  const AttributeSet& job = sets.back();
  ASSERT_EQ(job.id, "job");
  EXPECT_EQ(Find(job, "source.city")->text, "Kassel");
  EXPECT_EQ(Find(job, "destination.city")->text, "Leipzig");
  EXPECT_EQ(Find(job, "destination.company.id")->text, "timber_yard");
  EXPECT_EQ(Find(job, "income")->value.type, sdk::kU64);
  EXPECT_EQ(Find(job, "income")->value.u64, 12450u);
  // Absolute game minutes; the document's deadline is a whole minute.
  EXPECT_EQ(Find(job, "delivery.time")->value.u32 * std::int64_t{60}, values.job.deadlineSeconds);
  EXPECT_EQ(Find(job, "planned_distance.km")->value.u32, 391u);
  EXPECT_EQ(Find(sets.front(), "shifter.type")->text, "arcade");

  // No job: an empty set; trailers 1 to 9: empty sets.
  EXPECT_TRUE(DriveConfigurations(values, false).back().attributes.empty());
  EXPECT_EQ(sets[3].id, "trailer.0");
  EXPECT_FALSE(sets[3].attributes.empty());
  EXPECT_EQ(sets[4].id, "trailer.1");
  EXPECT_TRUE(sets[4].attributes.empty());
}

TEST(DriveConfigurations, ChangeOnlyWhenTheDriveDoes) {
  const auto first = DriveConfigurations(sim::DriveValues(sim::DriveStateAt(10.0)), true);
  EXPECT_EQ(first, DriveConfigurations(sim::DriveValues(sim::DriveStateAt(100.0)), true));
  // The next loop is a new job with a new deadline.
  const auto nextLoop =
      DriveConfigurations(sim::DriveValues(sim::DriveStateAt(10.0 + sim::kDriveLoopSeconds)), true);
  EXPECT_NE(first.back(), nextLoop.back());
  EXPECT_EQ(first[1], nextLoop[1]);
}

}  // namespace
}  // namespace dashwatch::gamehost
