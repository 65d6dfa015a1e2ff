#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"

namespace dashwatch::app::test {

// The telemetry server of the window tests: answers with the status and body set last.
class TelemetryServer {
 public:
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
  int Port() const { return std::stoi(server_.Port()); }
  int Requests() { return static_cast<int>(server_.Seen().size()); }
  std::vector<std::chrono::steady_clock::time_point> Arrivals() {
    const std::lock_guard lock(mutex_);
    return arrivals_;
  }

 private:
  void Answer(httplib::Response& response) {
    std::chrono::milliseconds delay;
    {
      const std::lock_guard lock(mutex_);
      arrivals_.push_back(std::chrono::steady_clock::now());
      response.status = status_;
      response.set_content(body_, "application/json");
      delay = delay_;
    }
    std::this_thread::sleep_for(delay);
  }

  std::mutex mutex_;
  int status_ = 200;
  std::string body_;
  std::chrono::milliseconds delay_{0};
  std::vector<std::chrono::steady_clock::time_point> arrivals_;
  // Last, so that it stops before the answer it reads goes away.
  testsupport::LoopbackServer server_{
      [this](const httplib::Request&, httplib::Response& response) { Answer(response); }};
};

}  // namespace dashwatch::app::test
