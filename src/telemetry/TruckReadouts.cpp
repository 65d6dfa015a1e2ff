#include "TruckReadouts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ConversionError.h"
#include "Conversions.h"
#include "ReadoutFormat.h"

namespace dashwatch::telemetry {
namespace {

constexpr int kHighestShownSpeed = 999;

// An object of the document together with how the messages name it.
struct NamedObject {
  JsonValue value;
  std::string name;  // empty for the document itself
};

NamedObject DocumentRoot(TelemetryDocument& document) {
  return {document.Root(), {}};
}

JsonValue RequireMember(TelemetryDocument& document, const NamedObject& parent,
                        std::string_view name) {
  const auto found = document.Find(parent.value, name);
  if (!found) {
    throw ConversionError(ConversionError::Problem::MemberMissing, std::string(name), parent.name);
  }
  return *found;
}

NamedObject RequireObject(TelemetryDocument& document, const NamedObject& parent,
                          std::string_view name) {
  const JsonValue found = RequireMember(document, parent, name);
  if (found.kind != JsonKind::Object) {
    throw ConversionError(ConversionError::Problem::NotAnObject, std::string(name));
  }
  return {found, std::string(name)};
}

std::string_view MemberText(TelemetryDocument& document, const NamedObject& parent,
                            std::string_view name) {
  return document.Text(RequireMember(document, parent, name));
}

long double Decimal(TelemetryDocument& document, const NamedObject& parent, std::string_view name) {
  return ToDecimal(MemberText(document, parent, name));
}

void Show(ReadoutSink& view, Readout readout, std::string text) {
  view.Show(readout, CutToReadoutLength(std::move(text)));
}

void Show(ReadoutSink& view, Readout readout, std::string text, const MetricMeasure& metric) {
  view.ShowMeasured(readout, CutToReadoutLength(std::move(text)), metric);
}

int ReadSpeed(TelemetryDocument& document, const NamedObject& truck, ReadoutSink& view) {
  // The magnitude first, so a truck that reverses shows a positive speed.
  const long double speed = std::fabs(Decimal(document, truck, "speed"));
  const int speedValue = std::min(Truncate(speed), kHighestShownSpeed);
  Show(view, Readout::Speed, PrintInteger(speedValue, 3), {speed});
  return speedValue;
}

void ReadCruiseSpeed(TelemetryDocument& document, const NamedObject& truck, ReadoutSink& view) {
  const long double decimal = Decimal(document, truck, "cruiseControlSpeed");
  const int cruiseSpeed = Truncate(decimal);
  Show(view, Readout::CruiseSpeed, cruiseSpeed == 0 ? "off" : PrintInteger(cruiseSpeed, 3),
       {decimal});
}

void ReadOdometer(TelemetryDocument& document, const NamedObject& truck, ReadoutSink& view) {
  const float odometer = ToSingle(Decimal(document, truck, "odometer"));
  Show(view, Readout::Odometer, odometer > 0.0F ? PrintOneDecimal(odometer) : "", {odometer});
}

void ReadGear(TelemetryDocument& document, const NamedObject& truck, ReadoutSink& view) {
  const int gear = ToInteger(MemberText(document, truck, "displayedGear"));
  Show(view, Readout::Gear, gear == -1 ? "R" : gear == 0 ? "N" : PrintInteger(gear, 2));
}

void ReadEngineRpm(TelemetryDocument& document, const NamedObject& truck, ReadoutSink& view) {
  const int rpm = Truncate(Decimal(document, truck, "engineRpm"));
  Show(view, Readout::EngineRpm, PrintInteger(rpm, 4) + " rpm");
}

void ReadFuel(TelemetryDocument& document, const NamedObject& truck, ReadoutSink& view) {
  // The fuel converts before the capacity is looked up, so a bad fuel value fails first.
  const long double fuelDecimal = Decimal(document, truck, "fuel");
  const int fuel = Truncate(fuelDecimal);
  const long double capacityDecimal = Decimal(document, truck, "fuelCapacity");
  const int capacity = Truncate(capacityDecimal);
  Show(view, Readout::Fuel, PrintInteger(fuel, 5) + " / " + PrintInteger(capacity, 5),
       {fuelDecimal, capacityDecimal});
}

// Each field is written as soon as its own row converted, so a failing row leaves the
// fields after it as earlier cycles left them.
void ReadPlacement(TelemetryDocument& document, const NamedObject& truck, Placement& placement) {
  const NamedObject where = RequireObject(document, truck, "placement");
  placement.PlacementX = ToSingle(Decimal(document, where, "x"));
  placement.PlacementY = ToSingle(Decimal(document, where, "y"));
  placement.PlacementZ = ToSingle(Decimal(document, where, "z"));
}

}  // namespace

int ReadTruck(TelemetryDocument& document, ReadoutSink& view, Placement& placement) {
  const NamedObject truck = RequireObject(document, DocumentRoot(document), "truck");
  const int speedValue = ReadSpeed(document, truck, view);
  ReadCruiseSpeed(document, truck, view);
  ReadOdometer(document, truck, view);
  ReadGear(document, truck, view);
  ReadEngineRpm(document, truck, view);
  ReadFuel(document, truck, view);
  ReadPlacement(document, truck, placement);
  return speedValue;
}

int ReadNavigation(TelemetryDocument& document, ReadoutSink& view) {
  const NamedObject navigation = RequireObject(document, DocumentRoot(document), "navigation");
  const long double limit = Decimal(document, navigation, "speedLimit");
  const int limitValue = Truncate(limit);
  Show(view, Readout::Limit, limitValue == 0 ? "---" : PrintInteger(limitValue, 3), {limit});
  return limitValue;
}

}  // namespace dashwatch::telemetry
