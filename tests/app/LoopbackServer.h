#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace dashwatch::app::test {

// A telemetry server on 127.0.0.1 and a free port, answering GET /api/ets2/telemetry with
// whatever status and body the test sets.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/api/ets2/telemetry", [this](const httplib::Request&, httplib::Response& res) {
      ++requests_;
      const std::lock_guard lock(mutex_);
      res.status = status_;
      res.set_content(body_, "application/json");
    });
    // Bound and listening from here on, so no request can come too early.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void Serve(int status, std::string body) {
    const std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  int Port() const { return port_; }
  int Requests() const { return requests_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  int status_ = 200;
  std::string body_;
  std::atomic<int> requests_ = 0;
  int port_ = 0;
};

}  // namespace dashwatch::app::test
