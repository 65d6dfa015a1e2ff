#include "PollCycle.h"

#include "TelemetryDocument.h"
#include "TripReader.h"
#include "TruckReadouts.h"

namespace dashwatch::telemetry {

bool ShowFetchedBody(const std::string& body, ReadoutSink& view, Placement& placement,
                     CueSteps& cueSteps) {
  if (body.empty()) {
    view.Show(Readout::ConnectionStatus, "Server not found");
    view.Show(Readout::Speed, " - ");
    view.Show(Readout::CruiseSpeed, " - ");
    view.Show(Readout::Limit, " - ");
    return false;
  }
  // Shown before the parse: a body that is not a JSON object still counts as an answer.
  view.Show(Readout::ConnectionStatus, "Server Connected");
  // The document lives for this cycle only and is released however the cycle ends.
  const auto document = TelemetryDocument::Parse(body);
  if (!document) return false;
  const int speedValue = ReadTruck(*document, view, placement);
  cueSteps.UpdateGradient(speedValue);
  const int limitValue = ReadNavigation(*document, view);
  cueSteps.CheckLimitChange(limitValue);
  cueSteps.CheckOverSpeed(speedValue, limitValue);
  // Last, so the co-driver never holds up a limit cue; its reads never fail the cycle.
  cueSteps.FollowTrip(ReadTrip(*document));
  return true;
}

void RunPollCycle(const std::string& address, const std::string& port, TelemetryFetcher& fetcher,
                  ReadoutSink& view, Placement& placement, CueSteps& cueSteps) {
  ShowFetchedBody(fetcher.FetchTelemetry(BuildTelemetryUrl(address, port)), view, placement,
                  cueSteps);
}

}  // namespace dashwatch::telemetry
