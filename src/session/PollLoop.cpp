#include "PollLoop.h"

#include <QTimer>

namespace dashwatch::session {

PollLoop::PollLoop(Cycle& cycle, QObject* parent)
    : QObject(parent), cycle_(cycle), wakeups_([this](std::exception_ptr error) {
        Stop();
        cycle_.Halted(std::move(error));
      }) {
  pollTimer_ = new QTimer(this);
  // The design's name, by which the tests find the timer.
  pollTimer_->setObjectName(QStringLiteral("Timer1"));
  pollTimer_->setInterval(kPollInterval);
  wakeups_.Drive(&fetcher_);
  connect(pollTimer_, &QTimer::timeout, this, [this] { BeginCycle(); });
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
  try {
    url_ = cycle_.TelemetryUrl();
    fetcher_.Start(url_, [this](std::string body) { EndCycle(std::move(body)); });
  } catch (...) {
    cycle_.Halted(std::current_exception());  // the timer stays off
  }
}

void PollLoop::EndCycle(std::string body) {
  try {
    cycle_.EndCycle(body, fetcher_.LastFailure(), url_);
  } catch (...) {
    cycle_.Halted(std::current_exception());
    return;  // the timer stays off
  }
  // A box raised during the cycle runs a loop of its own, in which polling may have been
  // stopped (the program ending).
  if (polling_) pollTimer_->start();
}

}  // namespace dashwatch::session
