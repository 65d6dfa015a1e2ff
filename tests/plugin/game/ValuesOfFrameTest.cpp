#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "DocumentReading.h"
#include "game/FrameValues.h"

namespace dashwatch::plugin::test {
namespace {

// A frame of a drive with a job: 3 days 10:05 of game time, a delivery due at 4 days 0:15.
FrameValues DrivingFrame() {
  FrameValues f{};
  f.session = {GameKind::Ets2, sdk::MakeVersion(1, 18), false};
  f.common = {3 * 1440 + 605, 19.0f, 652};
  f.job.present = true;
  f.job.cargo.Assign("Lumber");
  f.job.cargoId.Assign("lumber");
  f.job.cargoMass = 18200.0f;
  f.job.income = 12450;
  f.job.deliveryTimeMinutes = 4 * 1440 + 15;
  f.job.sourceCity.Assign("Kassel");
  f.job.plannedDistanceKm = 391;
  return f;
}

struct Case {
  const char* what;
  std::function<void(FrameValues&)> change;
  const char* pointer;
  Member expected;
};

// The conversions of the document's members, worked out by hand: km/h = m/s × 3.6; dates are
// 0001-01-01T00:00:00Z plus the minutes (a duration past 24 h rolls into the next day).
const Case kCases[] = {
    {"speed in km/h", [](FrameValues& f) { f.driving.speed = 22.5f; }, "/truck/speed", 81.0},
    {"reversing", [](FrameValues& f) { f.driving.speed = -2.5f; }, "/truck/speed", -9.0},
    {"cruise speed", [](FrameValues& f) { f.driving.cruiseControl = 25.0f; },
     "/truck/cruiseControlSpeed", 90.0},
    {"cruise on", [](FrameValues& f) { f.driving.cruiseControl = 25.0f; }, "/truck/cruiseControlOn",
     true},
    {"cruise off", [](FrameValues& f) { f.driving.cruiseControl = 0.0f; }, "/truck/cruiseControlOn",
     false},
    {"limit 80 from its float", [](FrameValues& f) { f.navigation.speedLimit = 22.222221f; },
     "/navigation/speedLimit", 80.0},
    {"limit 88.92 rounds up", [](FrameValues& f) { f.navigation.speedLimit = 24.7f; },
     "/navigation/speedLimit", 89.0},
    {"limit 49.68 rounds up", [](FrameValues& f) { f.navigation.speedLimit = 13.8f; },
     "/navigation/speedLimit", 50.0},
    {"limit 100.44 rounds down", [](FrameValues& f) { f.navigation.speedLimit = 27.9f; },
     "/navigation/speedLimit", 100.0},
    {"no limit", [](FrameValues& f) { f.navigation.speedLimit = 0.0f; }, "/navigation/speedLimit",
     0.0},
    {"absolute game time", [](FrameValues&) {}, "/game/time", std::string("0001-01-04T10:05:00Z")},
    {"rest stop in 10 h 52 min", [](FrameValues&) {}, "/game/nextRestStopTime",
     std::string("0001-01-01T10:52:00Z")},
    {"rest stop in 27 h 10 min", [](FrameValues& f) { f.common.restStopMinutes = 1630; },
     "/game/nextRestStopTime", std::string("0001-01-02T03:10:00Z")},
    {"rest stop overdue", [](FrameValues& f) { f.common.restStopMinutes = -30; },
     "/game/nextRestStopTime", std::string("0001-01-01T00:00:00Z")},
    {"deadline is absolute", [](FrameValues&) {}, "/job/deadlineTime",
     std::string("0001-01-05T00:15:00Z")},
    {"remaining 14 h 10 min", [](FrameValues&) {}, "/job/remainingTime",
     std::string("0001-01-01T14:10:00Z")},
    {"remaining 27 h 10 min",
     [](FrameValues& f) { f.common.gameTimeMinutes = 4 * 1440 + 15 - 1630; }, "/job/remainingTime",
     std::string("0001-01-02T03:10:00Z")},
    {"late: remaining zero", [](FrameValues& f) { f.common.gameTimeMinutes = 5 * 1440; },
     "/job/remainingTime", std::string("0001-01-01T00:00:00Z")},
    {"no job: no deadline", [](FrameValues& f) { f.job.present = false; }, "/job/deadlineTime",
     std::string("0001-01-01T00:00:00Z")},
    {"no job: no time left", [](FrameValues& f) { f.job.present = false; }, "/job/remainingTime",
     std::string("0001-01-01T00:00:00Z")},
    {"no job: no city", [](FrameValues& f) { f.job.present = false; }, "/job/sourceCity",
     std::string()},
    {"no job: no income", [](FrameValues& f) { f.job.present = false; }, "/job/income", 0.0},
    {"no job: no distance", [](FrameValues& f) { f.job.present = false; }, "/job/plannedDistanceKm",
     0.0},
    {"no job: no trailer name", [](FrameValues& f) { f.job = JobConfig{}; }, "/trailer/name",
     std::string()},
    {"job's income", [](FrameValues&) {}, "/job/income", 12450.0},
    {"job's city", [](FrameValues&) {}, "/job/sourceCity", std::string("Kassel")},
    {"trailer named by the cargo", [](FrameValues&) {}, "/trailer/name", std::string("Lumber")},
    {"trailer's id is the cargo's", [](FrameValues&) {}, "/trailer/id", std::string("lumber")},
    {"trailer's mass is the cargo's", [](FrameValues&) {}, "/trailer/mass", 18200.0},
    {"route time keeps seconds", [](FrameValues& f) { f.navigation.time = 3725.4f; },
     "/navigation/estimatedTime", std::string("0001-01-01T01:02:05Z")},
    {"route longer than a day", [](FrameValues& f) { f.navigation.time = 97815.0f; },
     "/navigation/estimatedTime", std::string("0001-01-02T03:10:15Z")},
    {"route distance in metres", [](FrameValues& f) { f.navigation.distance = 12345.6f; },
     "/navigation/estimatedDistance", 12346.0},
    {"ETS2", [](FrameValues&) {}, "/game/gameName", std::string("ETS2")},
    {"ATS", [](FrameValues& f) { f.session.game = GameKind::Ats; }, "/game/gameName",
     std::string("ATS")},
    {"telemetry version", [](FrameValues&) {}, "/game/version", std::string("1.18")},
    {"telemetry version, one-digit minor",
     [](FrameValues& f) { f.session.telemetryVersion = sdk::MakeVersion(1, 5); }, "/game/version",
     std::string("1.05")},
    {"plugin version", [](FrameValues&) {}, "/game/telemetryPluginVersion", std::string("1.2.0")},
    {"connected", [](FrameValues&) {}, "/game/connected", true},
    {"driving", [](FrameValues&) {}, "/game/paused", false},
    {"paused", [](FrameValues& f) { f.session.paused = true; }, "/game/paused", true},
    {"time scale", [](FrameValues&) {}, "/game/timeScale", 19.0},
    {"heading a quarter turn",
     [](FrameValues& f) { f.driving.placement.orientation.heading = 0.25f; },
     "/truck/placement/heading", 0.25},
    {"world position", [](FrameValues& f) { f.driving.placement.position.x = -31234.5; },
     "/truck/placement/x", -31234.5},
    {"trailer placement", [](FrameValues& f) { f.trailer.placement.position.z = 8.25; },
     "/trailer/placement/z", 8.25},
    {"a NaN from the game reads 0", [](FrameValues& f) { f.driving.engineRpm = std::nanf(""); },
     "/truck/engineRpm", 0.0},
    {"aux lights dimmed are on", [](FrameValues& f) { f.lights.auxRoof = 1; },
     "/truck/lightsAuxRoofOn", true},
    {"dashboard lit", [](FrameValues& f) { f.lights.dashboardBacklight = 0.5f; },
     "/truck/lightsDashboardOn", true},
};

class ValuesOfFrameTest : public testing::TestWithParam<Case> {};

TEST_P(ValuesOfFrameTest, MemberReadsAsConverted) {
  const Case& c = GetParam();
  FrameValues frame = DrivingFrame();
  c.change(frame);
  EXPECT_EQ(MemberAt(DocumentOf(frame), c.pointer), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Conversions, ValuesOfFrameTest, testing::ValuesIn(kCases));

}  // namespace
}  // namespace dashwatch::plugin::test
