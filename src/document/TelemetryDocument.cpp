#include "document/TelemetryDocument.h"

#include "document/GameDate.h"
#include "document/JsonWriter.h"

namespace dashwatch::document {
namespace {

// Orientation needs finer steps than positions: a thousandth of a turn is a third of a degree.
constexpr int kAngleDecimals = 6;

void WriteVector(JsonWriter& w, const char* key, const Vector3& v) {
  w.BeginObject(key);
  w.Decimal("x", v.x);
  w.Decimal("y", v.y);
  w.Decimal("z", v.z);
  w.EndObject();
}

void WritePlacement(JsonWriter& w, const Placement& p) {
  w.BeginObject("placement");
  w.Decimal("x", p.x);
  w.Decimal("y", p.y);
  w.Decimal("z", p.z);
  w.Decimal("heading", p.heading, kAngleDecimals);
  w.Decimal("pitch", p.pitch, kAngleDecimals);
  w.Decimal("roll", p.roll, kAngleDecimals);
  w.EndObject();
}

void WriteGame(JsonWriter& w, const GameValues& g) {
  w.BeginObject("game");
  w.Boolean("connected", g.connected);
  w.Text("gameName", g.gameName);
  w.Boolean("paused", g.paused);
  w.Text("time", WriteGameDate(g.timeSeconds));
  w.Decimal("timeScale", g.timeScale);
  w.Text("nextRestStopTime", WriteGameDate(g.nextRestStopSeconds));
  w.Text("version", g.version);
  w.Text("telemetryPluginVersion", g.telemetryPluginVersion);
  w.Integer("maxTrailerCount", g.maxTrailerCount);
  w.EndObject();
}

void WriteTruckIdentity(JsonWriter& w, const TruckIdentity& t) {
  w.Text("id", t.id);
  w.Text("make", t.make);
  w.Text("model", t.model);
  w.Text("licensePlate", t.licensePlate);
  w.Text("licensePlateCountry", t.licensePlateCountry);
  w.Integer("wheelCount", t.wheelCount);
}

void WriteTruckMotion(JsonWriter& w, const TruckMotion& m) {
  w.Decimal("speed", m.speedKmh);
  w.Decimal("cruiseControlSpeed", m.cruiseControlSpeedKmh);
  w.Boolean("cruiseControlOn", m.cruiseControlOn);
  w.Decimal("odometer", m.odometerKm);
  w.Integer("gear", m.gear);
  w.Integer("displayedGear", m.displayedGear);
  w.Integer("forwardGears", m.forwardGears);
  w.Integer("reverseGears", m.reverseGears);
  w.Text("shifterType", m.shifterType);
  w.Integer("shifterSlot", m.shifterSlot);
  w.Decimal("engineRpm", m.engineRpm);
  w.Decimal("engineRpmMax", m.engineRpmMax);
}

void WriteTruckFuel(JsonWriter& w, const TruckFuel& f) {
  w.Decimal("fuel", f.fuelLitres);
  w.Decimal("fuelCapacity", f.fuelCapacity);
  w.Decimal("fuelAverageConsumption", f.fuelAverageConsumption);
  w.Decimal("fuelWarningFactor", f.fuelWarningFactor);
  w.Boolean("fuelWarningOn", f.fuelWarningOn);
  w.Decimal("adblue", f.adblue);
  w.Decimal("adblueCapacity", f.adblueCapacity);
  w.Decimal("adblueAverageConsumption", f.adblueAverageConsumption);
  w.Boolean("adblueWarningOn", f.adblueWarningOn);
}

void WriteTruckWear(JsonWriter& w, const TruckWear& wear) {
  w.Decimal("wearEngine", wear.engine);
  w.Decimal("wearTransmission", wear.transmission);
  w.Decimal("wearCabin", wear.cabin);
  w.Decimal("wearChassis", wear.chassis);
  w.Decimal("wearWheels", wear.wheels);
}

void WriteTruckControls(JsonWriter& w, const TruckControls& c) {
  w.Decimal("userSteer", c.userSteer);
  w.Decimal("userThrottle", c.userThrottle);
  w.Decimal("userBrake", c.userBrake);
  w.Decimal("userClutch", c.userClutch);
  w.Decimal("gameSteer", c.gameSteer);
  w.Decimal("gameThrottle", c.gameThrottle);
  w.Decimal("gameBrake", c.gameBrake);
  w.Decimal("gameClutch", c.gameClutch);
  w.Boolean("engineOn", c.engineOn);
  w.Boolean("electricOn", c.electricOn);
  w.Decimal("retarderBrake", c.retarderBrake);
  w.Integer("retarderStepCount", c.retarderStepCount);
  w.Boolean("parkBrakeOn", c.parkBrakeOn);
  w.Boolean("motorBrakeOn", c.motorBrakeOn);
  w.Boolean("differentialLockOn", c.differentialLockOn);
  w.Boolean("liftAxleOn", c.liftAxleOn);
  w.Boolean("hazardWarningOn", c.hazardWarningOn);
  w.Boolean("wipersOn", c.wipersOn);
}

void WriteTruckGauges(JsonWriter& w, const TruckGauges& g) {
  w.Decimal("airPressure", g.airPressure);
  w.Boolean("airPressureWarningOn", g.airPressureWarningOn);
  w.Decimal("airPressureWarningValue", g.airPressureWarningValue);
  w.Boolean("airPressureEmergencyOn", g.airPressureEmergencyOn);
  w.Decimal("airPressureEmergencyValue", g.airPressureEmergencyValue);
  w.Decimal("brakeTemperature", g.brakeTemperature);
  w.Decimal("oilPressure", g.oilPressure);
  w.Boolean("oilPressureWarningOn", g.oilPressureWarningOn);
  w.Decimal("oilPressureWarningValue", g.oilPressureWarningValue);
  w.Decimal("oilTemperature", g.oilTemperature);
  w.Decimal("waterTemperature", g.waterTemperature);
  w.Boolean("waterTemperatureWarningOn", g.waterTemperatureWarningOn);
  w.Decimal("waterTemperatureWarningValue", g.waterTemperatureWarningValue);
  w.Decimal("batteryVoltage", g.batteryVoltage);
  w.Boolean("batteryVoltageWarningOn", g.batteryVoltageWarningOn);
  w.Decimal("batteryVoltageWarningValue", g.batteryVoltageWarningValue);
}

void WriteTruckLights(JsonWriter& w, const TruckLights& l) {
  w.Decimal("lightsDashboardValue", l.dashboardValue);
  w.Boolean("lightsDashboardOn", l.dashboardOn);
  w.Boolean("blinkerLeftActive", l.blinkerLeftActive);
  w.Boolean("blinkerRightActive", l.blinkerRightActive);
  w.Boolean("blinkerLeftOn", l.blinkerLeftOn);
  w.Boolean("blinkerRightOn", l.blinkerRightOn);
  w.Boolean("lightsParkingOn", l.parkingOn);
  w.Boolean("lightsBeamLowOn", l.beamLowOn);
  w.Boolean("lightsBeamHighOn", l.beamHighOn);
  w.Boolean("lightsAuxFrontOn", l.auxFrontOn);
  w.Boolean("lightsAuxRoofOn", l.auxRoofOn);
  w.Boolean("lightsBeaconOn", l.beaconOn);
  w.Boolean("lightsBrakeOn", l.brakeOn);
  w.Boolean("lightsReverseOn", l.reverseOn);
}

void WriteTruck(JsonWriter& w, const TruckValues& t) {
  w.BeginObject("truck");
  WriteTruckIdentity(w, t.identity);
  WriteTruckMotion(w, t.motion);
  WriteTruckFuel(w, t.fuel);
  WriteTruckWear(w, t.wear);
  WriteTruckControls(w, t.controls);
  WriteTruckGauges(w, t.gauges);
  WriteTruckLights(w, t.lights);
  WritePlacement(w, t.placement);
  WriteVector(w, "acceleration", t.acceleration);
  WriteVector(w, "cabin", t.cabin);
  WriteVector(w, "head", t.head);
  WriteVector(w, "hook", t.hook);
  w.EndObject();
}

void WriteTrailer(JsonWriter& w, const TrailerValues& t) {
  w.BeginObject("trailer");
  w.Boolean("attached", t.attached);
  w.Text("id", t.id);
  w.Text("name", t.name);
  w.Decimal("mass", t.massKg);
  w.Decimal("wear", t.wear);
  w.Text("cargo", t.cargo);
  w.Text("cargoId", t.cargoId);
  w.Decimal("cargoDamage", t.cargoDamage);
  w.Decimal("wearChassis", t.wearChassis);
  w.Decimal("wearWheels", t.wearWheels);
  w.Decimal("wearBody", t.wearBody);
  w.Integer("wheelCount", t.wheelCount);
  WritePlacement(w, t.placement);
  w.EndObject();
}

void WriteJob(JsonWriter& w, const JobValues& j) {
  w.BeginObject("job");
  w.Integer("income", j.income);
  w.Text("deadlineTime", WriteGameDate(j.deadlineSeconds));
  w.Text("remainingTime", WriteGameDate(j.remainingSeconds));
  w.Text("sourceCity", j.sourceCity);
  w.Text("sourceCompany", j.sourceCompany);
  w.Text("destinationCity", j.destinationCity);
  w.Text("destinationCompany", j.destinationCompany);
  w.Text("jobMarket", j.jobMarket);
  w.Text("cargo", j.cargo);
  w.Decimal("cargoMass", j.cargoMassKg);
  w.Integer("plannedDistanceKm", j.plannedDistanceKm);
  w.Boolean("isSpecial", j.isSpecial);
  w.EndObject();
}

void WriteNavigation(JsonWriter& w, const NavigationValues& n) {
  w.BeginObject("navigation");
  w.Text("estimatedTime", WriteGameDate(n.estimatedSeconds));
  w.Decimal("estimatedDistance", n.estimatedDistanceMetres, 0);
  w.Decimal("speedLimit", n.speedLimitKmh, 0);
  w.EndObject();
}

}  // namespace

std::string WriteTelemetryDocument(const TelemetryValues& values) {
  JsonWriter w;
  w.BeginObject();
  WriteGame(w, values.game);
  WriteTruck(w, values.truck);
  WriteTrailer(w, values.trailer);
  WriteJob(w, values.job);
  WriteNavigation(w, values.navigation);
  w.EndObject();
  return w.Result();
}

}  // namespace dashwatch::document
