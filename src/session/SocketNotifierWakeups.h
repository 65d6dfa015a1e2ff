#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "telemetry/FetchWakeups.h"
#include "telemetry/TelemetryFetcher.h"

namespace dashwatch::session {

// Runs a fetch on Qt's event loop: a socket notifier for each socket libcurl asks to be
// watched and one single-shot timer for its time-outs, each reporting back to the fetcher.
// Nothing blocks and no thread is involved: the answer arrives like a click. An error that
// leaves the fetcher goes to `failed`; it never reaches Qt's event machinery.
class SocketNotifierWakeups final : public QObject, public telemetry::FetchWakeups {
 public:
  using Failed = std::function<void(std::exception_ptr error)>;

  explicit SocketNotifierWakeups(Failed failed, QObject* parent = nullptr);
  ~SocketNotifierWakeups() override;
  SocketNotifierWakeups(const SocketNotifierWakeups&) = delete;
  SocketNotifierWakeups& operator=(const SocketNotifierWakeups&) = delete;

  // The fetcher that hears of ready sockets and time-outs.
  void Drive(telemetry::TelemetryFetcher* fetcher) { fetcher_ = fetcher; }

  void WatchSocket(std::intptr_t socket, bool read, bool write) override;
  void WakeAfter(long milliseconds) override;

 private:
  struct Notifiers {
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
  };
  void Watch(QSocketNotifier*& notifier, std::intptr_t socket, QSocketNotifier::Type type,
             bool wanted);
  template <typename Report>
  void Deliver(Report&& report) noexcept;

  std::map<std::intptr_t, Notifiers> watched_;
  QTimer timer_;
  telemetry::TelemetryFetcher* fetcher_ = nullptr;
  Failed failed_;
};

}  // namespace dashwatch::session
