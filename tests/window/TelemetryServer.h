#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"

namespace dashwatch::window::test {

// The telemetry server of the window tests: answers with the status and body set last,
// after a delay, or holds each request until released.
class TelemetryServer {
 public:
  ~TelemetryServer() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    released_.notify_all();
  }

  void Serve(int status, std::string body) {
    const std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  // How long each answer takes from the request's arrival.
  void SetDelay(std::chrono::milliseconds delay) {
    const std::lock_guard lock(mutex_);
    delay_ = delay;
  }
  // Every request from now on waits for Release() before it is answered.
  void Hold() {
    const std::lock_guard lock(mutex_);
    holding_ = true;
  }
  void Release() {
    {
      const std::lock_guard lock(mutex_);
      holding_ = false;
    }
    released_.notify_all();
  }
  int Port() const { return std::stoi(server_.Port()); }
  int Requests() { return static_cast<int>(server_.Seen().size()); }
  // Requests that have arrived and not been answered yet, now and at the most.
  int Open() {
    const std::lock_guard lock(mutex_);
    return open_;
  }
  int MostOpen() {
    const std::lock_guard lock(mutex_);
    return mostOpen_;
  }
  std::vector<std::chrono::steady_clock::time_point> Arrivals() {
    const std::lock_guard lock(mutex_);
    return arrivals_;
  }

 private:
  void Answer(httplib::Response& response) {
    std::unique_lock lock(mutex_);
    arrivals_.push_back(std::chrono::steady_clock::now());
    mostOpen_ = std::max(mostOpen_, ++open_);
    const auto until = arrivals_.back() + delay_;
    released_.wait_until(lock, until, [this] { return closing_; });
    released_.wait(lock, [this] { return !holding_ || closing_; });
    response.status = status_;
    response.set_content(body_, "application/json");
    --open_;
  }

  std::mutex mutex_;
  std::condition_variable released_;
  int status_ = 200;
  std::string body_;
  std::chrono::milliseconds delay_{0};
  bool holding_ = false;
  bool closing_ = false;
  int open_ = 0;
  int mostOpen_ = 0;
  std::vector<std::chrono::steady_clock::time_point> arrivals_;
  // Last, so that it stops before the answer it reads goes away.
  testsupport::LoopbackServer server_{
      [this](const httplib::Request&, httplib::Response& response) { Answer(response); }};
};

}  // namespace dashwatch::window::test
