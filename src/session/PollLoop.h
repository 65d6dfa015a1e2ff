#pragma once

#include <exception>
#include <string>

#include <QObject>

#include "SocketNotifierWakeups.h"
#include "telemetry/FetchFailure.h"
#include "telemetry/TelemetryFetcher.h"

class QTimer;

namespace dashwatch::session {

// The poll loop: the poll timer, the request in flight and the cycle. A tick switches the
// timer off and starts the fetch; the program stays live while it runs. When the answer (or
// its failure) comes, the rest of the cycle runs on this thread and the timer goes on
// again, so cycles never overlap and each starts one interval after the last one ended. An
// error that escapes a cycle is handed on and leaves the timer off (halted).
class PollLoop final : public QObject {
 public:
  static constexpr int kPollInterval = 200;  // ms between the end of a cycle and the next

  // What the session does in each cycle.
  class Cycle {
   public:
    virtual ~Cycle() = default;
    // The telemetry URL, read at the start of each cycle.
    virtual std::string TelemetryUrl() = 0;
    // The rest of the cycle: the fetched body text (empty for no answer, `failure` then
    // says why) read, shown and acted on. May throw; polling then halts.
    virtual void EndCycle(const std::string& body, const telemetry::FetchFailure& failure,
                          const std::string& url) = 0;
    // An error left the cycle; polling has halted.
    virtual void Halted(std::exception_ptr error) = 0;
  };

  PollLoop(Cycle& cycle, QObject* parent);
  ~PollLoop() override;
  PollLoop(const PollLoop&) = delete;
  PollLoop& operator=(const PollLoop&) = delete;

  // Switches the timer on: the first cycle starts one interval later.
  void Start();
  // Switches the timer off and abandons a request in flight: nothing of it is shown, no
  // cue step runs and no later cycle starts.
  void Stop();
  bool RequestInFlight() const { return fetcher_.InFlight(); }

 private:
  void BeginCycle();
  void EndCycle(std::string body);

  Cycle& cycle_;
  QTimer* pollTimer_ = nullptr;
  bool polling_ = false;
  std::string url_;
  SocketNotifierWakeups wakeups_;
  telemetry::TelemetryFetcher fetcher_{&wakeups_};
};

}  // namespace dashwatch::session
