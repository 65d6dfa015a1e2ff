/*
 * Turns requests to watch sockets or wait into Qt events, and feeds those events back to the
 * fetcher. WatchSocket keeps up to two notifiers per socket in watched_, WakeAfter arms the one
 * timer, and both kinds of event pass through Deliver, which guards the call into fetcher_. Until
 * Drive has set a fetcher, events are dropped.
 */
#include "SocketNotifierWakeups.h"

#include <utility>

namespace dashwatch::session {

namespace {

// A notifier may be told to go while it is delivering its own signal: it is switched off at
// once and deleted once the loop is back.
void Retire(QSocketNotifier*& notifier) {
  notifier->setEnabled(false);
  notifier->deleteLater();
  notifier = nullptr;
}

}  // namespace

template <typename Report>
void SocketNotifierWakeups::Deliver(Report&& report) noexcept {
  if (fetcher_ == nullptr) return;
  try {
    std::forward<Report>(report)();
  } catch (...) {
    // failed_ must hold a callable that does not throw: Deliver is noexcept, so an exception from
    // here would end the program.
    failed_(std::current_exception());
  }
}

SocketNotifierWakeups::SocketNotifierWakeups(Failed failed, QObject* parent)
    : QObject(parent), failed_(std::move(failed)) {
  timer_.setObjectName(QStringLiteral("FetchWakeupTimer"));
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Deliver([this] { fetcher_->OnTimeout(); }); });
}

SocketNotifierWakeups::~SocketNotifierWakeups() = default;

void SocketNotifierWakeups::WatchSocket(std::intptr_t socket, bool read, bool write) {
  Notifiers& notifiers = watched_[socket];
  Watch(notifiers.read, socket, QSocketNotifier::Read, read);
  Watch(notifiers.write, socket, QSocketNotifier::Write, write);
  // Must come last, since erasing destroys the entry that notifiers refers to.
  if (!read && !write) watched_.erase(socket);
}

void SocketNotifierWakeups::Watch(QSocketNotifier*& notifier, std::intptr_t socket,
                                  QSocketNotifier::Type type, bool wanted) {
  if (!wanted) {
    if (notifier != nullptr) Retire(notifier);
    return;
  }
  // A repeated request keeps the present notifier; a second one would report each event twice.
  if (notifier != nullptr) return;
  notifier = new QSocketNotifier(static_cast<qintptr>(socket), type, this);
  const bool readable = type == QSocketNotifier::Read;
  connect(notifier, &QSocketNotifier::activated, this, [this, socket, readable] {
    Deliver([&] { fetcher_->OnSocketReady(socket, readable, !readable); });
  });
}

void SocketNotifierWakeups::WakeAfter(long milliseconds) {
  if (milliseconds < 0) {
    timer_.stop();
    return;
  }
  // Starting a running timer restarts it, so only the latest delay counts.
  timer_.start(static_cast<int>(milliseconds));
}

}  // namespace dashwatch::session
