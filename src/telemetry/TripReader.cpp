#include "TripReader.h"

#include <charconv>
#include <cmath>

#include "GameTimeText.h"
#include "JsonNumber.h"

namespace dashwatch::telemetry {
namespace {

// A JSON string's characters between its quotes, escapes left as sent.
std::string_view StringContent(std::string_view text) {
  return text.substr(1, text.size() - 2);
}

// The text must be a JSON number already (the parse checked every number member).
std::optional<double> FiniteNumber(std::string_view text) {
  double value = 0.0;
  // Locale-free and never throwing; beyond the double range it reports an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> AtLeastZero(std::optional<double> value) {
  return value && *value >= 0.0 ? value : std::nullopt;
}

std::optional<double> AboveZero(std::optional<double> value) {
  return value && *value > 0.0 ? value : std::nullopt;
}

std::optional<double> Within(std::optional<double> value, double lowest, double highest) {
  return value && *value >= lowest && *value <= highest ? value : std::nullopt;
}

// One object of the document, looked up once; its members read as empty when the document
// has no such object.
class ObjectReader {
 public:
  ObjectReader(TelemetryDocument& document, std::string_view name)
      : document_(document), object_(document.Find(document.Root(), name)) {}

  std::optional<bool> Flag(std::string_view name) const {
    const auto value = Member(name);
    if (!value || value->kind != JsonKind::Boolean) return std::nullopt;
    return document_.Text(*value) == "true";
  }

  std::optional<double> Number(std::string_view name) const {
    const auto value = Member(name);
    if (!value) return std::nullopt;
    if (value->kind == JsonKind::Number) return FiniteNumber(document_.Text(*value));
    if (value->kind != JsonKind::String) return std::nullopt;
    const std::string_view content = StringContent(document_.Text(*value));
    return IsJsonNumber(content) ? FiniteNumber(content) : std::nullopt;
  }

  std::optional<GameSeconds> Time(std::string_view name) const {
    const auto value = Member(name);
    if (!value || value->kind != JsonKind::String) return std::nullopt;
    return ParseGameTime(StringContent(document_.Text(*value)));
  }

 private:
  std::optional<JsonValue> Member(std::string_view name) const {
    // Find gives nothing when the object is missing or is not an object.
    return object_ ? document_.Find(*object_, name) : std::nullopt;
  }

  TelemetryDocument& document_;
  std::optional<JsonValue> object_;
};

}  // namespace

TripReadings ReadTrip(TelemetryDocument& document) {
  const ObjectReader game(document, "game");
  const ObjectReader truck(document, "truck");
  const ObjectReader job(document, "job");
  const ObjectReader navigation(document, "navigation");
  TripReadings trip;
  trip.connected = game.Flag("connected");
  trip.paused = game.Flag("paused");
  trip.gameTime = game.Time("time");
  trip.timeScale = Within(game.Number("timeScale"), kSlowestTimeScale, kFastestTimeScale);
  trip.untilRestStop = game.Time("nextRestStopTime");
  trip.fuelLitres = AtLeastZero(truck.Number("fuel"));
  trip.litresPerKm = AboveZero(truck.Number("fuelAverageConsumption"));
  trip.fuelWarningOn = truck.Flag("fuelWarningOn");
  trip.jobRemaining = job.Time("remainingTime");
  trip.jobDeadline = job.Time("deadlineTime");
  trip.routeTime = navigation.Time("estimatedTime");
  if (const auto metres = AtLeastZero(navigation.Number("estimatedDistance"))) {
    trip.routeKm = *metres / 1000.0;
  }
  return trip;
}

}  // namespace dashwatch::telemetry
