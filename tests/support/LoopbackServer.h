#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace dashwatch::testsupport {

// A real HTTP server on an ephemeral loopback port, answering every GET with the handler
// and remembering each request it saw.
class LoopbackServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  struct SeenRequest {
    std::string method;
    std::string path;
    std::string version;
    httplib::Headers headers;
    int remotePort = 0;
  };

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back(
            {request.method, request.path, request.version, request.headers, request.remote_port});
      }
      handler_(request, response);
    });
    // A client that keeps its connection must not hold up the server's shutdown for long.
    server_.set_keep_alive_timeout(1);
    server_.set_tcp_nodelay(true);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no loopback port to listen on");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only works on a running server.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }

  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  static std::string Address() { return "http://127.0.0.1"; }
  std::string Port() const { return std::to_string(port_); }

  std::vector<SeenRequest> Seen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }

 private:
  Handler handler_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<SeenRequest> seen_;
};

}  // namespace dashwatch::testsupport
