#include "PollCycle.h"

#include "TelemetryDocument.h"
#include "TripReader.h"
#include "TruckReadouts.h"

namespace dashwatch::telemetry {

namespace {

// Keeps each text the moment a read makes it, so that a row that fails later leaves the
// texts before it.
class ReadoutCollector final : public ReadoutSink {
 public:
  explicit ReadoutCollector(std::vector<ReadoutText>& texts) : texts_(texts) {}
  void Show(Readout readout, const std::string& text) override {
    texts_.push_back({readout, text, std::nullopt});
  }
  void ShowMeasured(Readout readout, const std::string& text,
                    const MetricMeasure& metric) override {
    texts_.push_back({readout, text, metric});
  }

 private:
  std::vector<ReadoutText>& texts_;
};

void ReadDocument(TelemetryDocument& document, CycleReading& reading) {
  ReadoutCollector shown(reading.readouts);
  Placement placement;
  reading.speedValue = ReadTruck(document, shown, placement);
  reading.placement = placement;
  reading.limitValue = ReadNavigation(document, shown);
  reading.trip = ReadTrip(document);
}

}  // namespace

CycleReading ReadFetchedBody(const std::string& body) {
  CycleReading reading;
  if (body.empty()) {
    for (const Readout readout : {Readout::Speed, Readout::CruiseSpeed, Readout::Limit}) {
      reading.readouts.push_back({readout, " - ", std::nullopt});
    }
    return reading;
  }
  // Before the parse: a body that is not a JSON object still counts as an answer.
  reading.connection = ConnectionState::Connected;
  const auto document = TelemetryDocument::Parse(body);
  if (!document) return reading;
  reading.documentRead = true;
  try {
    ReadDocument(*document, reading);
  } catch (const ConversionError& error) {
    reading.conversionError = error;
  }
  return reading;
}

CycleReading RunPollCycle(const std::string& address, const std::string& port,
                          TelemetryFetcher& fetcher) {
  return ReadFetchedBody(fetcher.FetchTelemetry(BuildTelemetryUrl(address, port)));
}

}  // namespace dashwatch::telemetry
