#pragma once

#include <mutex>
#include <string>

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
  int Port() const { return std::stoi(server_.Port()); }
  int Requests() { return static_cast<int>(server_.Seen().size()); }

 private:
  void Answer(httplib::Response& response) {
    const std::lock_guard lock(mutex_);
    response.status = status_;
    response.set_content(body_, "application/json");
  }

  std::mutex mutex_;
  int status_ = 200;
  std::string body_;
  // Last, so that it stops before the answer it reads goes away.
  testsupport::LoopbackServer server_{
      [this](const httplib::Request&, httplib::Response& response) { Answer(response); }};
};

}  // namespace dashwatch::app::test
