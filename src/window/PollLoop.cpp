#include "PollLoop.h"

#include <QTimer>

#include "HandlerGuard.h"
#include "telemetry/FetchFailureText.h"

namespace dashwatch::window {

PollLoop::PollLoop(Cycle& cycle, QObject* parent) : QObject(parent), cycle_(cycle) {
  pollTimer_ = new QTimer(this);
  // The design's name, by which the window tests find the timer.
  pollTimer_->setObjectName(QStringLiteral("Timer1"));
  pollTimer_->setInterval(kPollInterval);
  wakeups_.Drive(&fetcher_);
  connect(pollTimer_, &QTimer::timeout, this, [this] { RunGuarded([this] { BeginCycle(); }); });
}

PollLoop::~PollLoop() {
  fetcher_.Abandon();
}

void PollLoop::Start() {
  polling_ = true;
  pollTimer_->start();
}

void PollLoop::Stop() {
  polling_ = false;
  pollTimer_->stop();
  fetcher_.Abandon();
}

void PollLoop::BeginCycle() {
  // Off from the cycle's start to its end: nothing but the tick starts a cycle.
  pollTimer_->stop();
  url_ = cycle_.TelemetryUrl();
  fetcher_.Start(url_, [this](std::string body) { EndCycle(std::move(body)); });
}

void PollLoop::EndCycle(std::string body) {
  bool ended = false;
  RunGuarded([&] {
    cycle_.ShowFetched(body, telemetry::DescribeFetchFailure(fetcher_.LastFailure()), url_);
    ended = true;
  });
  // A box raised by the cycle runs a loop of its own, in which polling may have been
  // stopped (the program ending); an escaped error leaves the timer off.
  if (ended && polling_) pollTimer_->start();
}

}  // namespace dashwatch::window
