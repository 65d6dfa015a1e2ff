// A response body from a server that may send anything: decoded as UTF-8, parsed, and read
// as a poll cycle reads it. Every text the reads show (readouts and error messages) must be
// valid UTF-8 within the readout length, a read may only stop with a ConversionError, and
// simdjson's own validating parser must agree on which bodies are JSON objects. The
// co-driver's trip is read from every document, whatever the readouts made of it: it never
// throws, and what it reads lies in each value's range, the fuel range within what the panel
// shows.
#include <simdjson.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "telemetry/ConversionError.h"
#include "telemetry/ReadoutFormat.h"
#include "telemetry/ReadoutSink.h"
#include "telemetry/TelemetryDocument.h"
#include "telemetry/TripReader.h"
#include "telemetry/TruckReadouts.h"
#include "telemetry/Utf8Decoding.h"

namespace dashwatch::fuzz {
namespace {

using telemetry::TelemetryDocument;

bool IsUtf8(std::string_view text) {
  return simdjson::validate_utf8(text.data(), text.size());
}

class CheckingSink : public telemetry::ReadoutSink {
 public:
  void Show(telemetry::Readout, const std::string& text) override {
    Check(IsUtf8(text), "a shown text is not UTF-8");
    Check(text.size() <= telemetry::kMaxReadoutLength, "a shown text is longer than 15");
  }
};

// simdjson's DOM parser, fully validating, with the same nesting bound. Nothing when it
// refuses a number that the document keeps as text (beyond the double range).
std::optional<bool> DomSaysDocument(std::string_view body) {
  static simdjson::dom::parser parser = [] {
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

void ReadLikeACycle(TelemetryDocument& document) {
  CheckingSink sink;
  telemetry::Placement placement;
  try {
    telemetry::ReadTruck(document, sink, placement);
    telemetry::ReadNavigation(document, sink);
  } catch (const telemetry::ConversionError& error) {
    // The error box shows this message.
    Check(IsUtf8(error.what()), "an error message is not UTF-8");
  }
}

bool IsAtLeast(const std::optional<double>& value, double floor, bool orEqual) {
  return !value || (std::isfinite(*value) && (orEqual ? *value >= floor : *value > floor));
}

bool IsWithin(const std::optional<double>& value, double lowest, double highest) {
  return !value || (*value >= lowest && *value <= highest);
}

bool IsDuration(const std::optional<telemetry::GameSeconds>& value) {
  return !value || value->count() >= 0;
}

void ReadTripLikeACycle(TelemetryDocument& document) {
  const telemetry::TripReadings trip = telemetry::ReadTrip(document);
  Check(IsWithin(trip.timeScale, telemetry::kSlowestTimeScale, telemetry::kFastestTimeScale),
        "a time scale beyond the speeds a game runs its clock at");
  Check(IsAtLeast(trip.fuelLitres, 0.0, true), "fuel below 0");
  Check(IsAtLeast(trip.litresPerKm, 0.0, false), "a consumption not above 0");
  Check(IsAtLeast(trip.routeKm, 0.0, true), "a route below 0 km");
  Check(IsDuration(trip.gameTime) && IsDuration(trip.untilRestStop) &&
            IsDuration(trip.jobRemaining) && IsDuration(trip.jobDeadline) &&
            IsDuration(trip.routeTime),
        "a game time below 0");
  Check(IsWithin(telemetry::FuelRangeKm(trip), 0.0, telemetry::kWidestShownKm),
        "a fuel range below 0 or beyond the widest shown");
  telemetry::DeliverySlack(trip);
}

}  // namespace
}  // namespace dashwatch::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dashwatch::fuzz;
  const std::string body =
      dashwatch::telemetry::DecodeUtf8(std::string(reinterpret_cast<const char*>(data), size));
  Check(IsUtf8(body), "the decoded body is not UTF-8");
  const std::string_view sent(reinterpret_cast<const char*>(data), size);
  if (IsUtf8(sent)) Check(body == sent, "a valid body was changed by decoding");
  auto document = TelemetryDocument::Parse(body);
  if (const auto expected = DomSaysDocument(body)) {
    Check((document != nullptr) == *expected, "simdjson's DOM parser disagrees on the body");
  }
  if (!document) return 0;
  ReadLikeACycle(*document);
  ReadTripLikeACycle(*document);
  // Every value found lies in the body as sent.
  for (const char* name : {"truck", "navigation"}) {
    if (const auto value = document->Find(document->Root(), name)) {
      Check(body.find(document->Text(*value)) != std::string::npos,
            "a value text is not in the body");
    }
  }
  return 0;
}
