#include "ProbeRun.h"

#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "CoDriverLine.h"
#include "ReadoutCollector.h"
#include "telemetry/FetchFailureText.h"
#include "telemetry/PollCycle.h"
#include "telemetry/TelemetryFetcher.h"

namespace dashwatch::probe {
namespace {

using telemetry::Readout;

// The dashboard's poll timer interval: the next cycle starts this long after one ends.
constexpr auto kPollInterval = std::chrono::milliseconds(200);
constexpr const char* kServerNotFound = "Server not found";

enum class Outcome { ReadDocument, NoDocument, Halted };

// Describes what the cycle showed; the readouts end with the limit, so a cycle that
// showed it read the whole document. The co-driver's line follows the readouts'.
Outcome Report(const ReadoutCollector& shown, const telemetry::CycleReading& reading,
               const telemetry::TelemetryFetcher& fetcher, int cycle, std::ostream& out) {
  if (shown.Text(Readout::ConnectionStatus) == kServerNotFound) {
    out << kServerNotFound << " (" << telemetry::DescribeFetchFailure(fetcher.LastFailure()) << ")";
    return Outcome::NoDocument;
  }
  if (!shown.Has(Readout::Speed)) {
    out << shown.Text(Readout::ConnectionStatus) << ", but the answer is not a JSON object";
    return Outcome::NoDocument;
  }
  out << shown.Describe();
  if (reading.trip) out << "\ncycle " << cycle << ": " << DescribeCoDriver(*reading.trip);
  return Outcome::ReadDocument;
}

Outcome RunOneCycle(const ProbeOptions& options, telemetry::TelemetryFetcher& fetcher, int cycle,
                    std::ostream& out) {
  telemetry::CycleReading reading;
  try {
    reading = telemetry::RunPollCycle(options.address, options.port, fetcher);
  } catch (const std::exception& error) {
    out << " error: " << error.what();
    return Outcome::Halted;
  }
  const ReadoutCollector shown(reading);
  if (reading.conversionError) {
    // The texts shown before the error stay on the dashboard; show them here too.
    out << shown.Describe() << " error: " << reading.conversionError->what();
    return Outcome::Halted;
  }
  return Report(shown, reading, fetcher, cycle, out);
}

}  // namespace

int RunProbe(const ProbeOptions& options, std::ostream& out) {
  telemetry::TelemetryFetcher fetcher;
  bool allRead = true;
  for (int cycle = 1; cycle <= options.cycles; ++cycle) {
    if (cycle > 1) {
      std::this_thread::sleep_for(kPollInterval);
    }
    out << "cycle " << cycle << ": ";
    const Outcome outcome = RunOneCycle(options, fetcher, cycle, out);
    out << std::endl;
    allRead = allRead && outcome == Outcome::ReadDocument;
    if (outcome == Outcome::Halted) {
      out << "polling would halt here until Stop and Start" << std::endl;
      break;
    }
  }
  return allRead ? 0 : 1;
}

}  // namespace dashwatch::probe
