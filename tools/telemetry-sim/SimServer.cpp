#include "SimServer.h"

#include <limits>
#include <thread>
#include <utility>

#include "FaultBodies.h"

namespace dashwatch::sim {
namespace {

constexpr const char* kTelemetryPath = "/api/ets2/telemetry";
constexpr const char* kJsonType = "application/json; charset=utf-8";
// Long enough to keep a connection across polls 200 ms apart, short enough that stopping
// (which waits for idle kept connections) is quick.
constexpr time_t kKeepAliveSeconds = 2;

// httplib's default also sets SO_REUSEPORT, which would let a second simulator share the
// port silently and split the requests between the two. Reusing the address (a restart
// while old connections linger) is all that is wanted.
void ReuseAddressOnly(socket_t socket) {
#ifndef _WIN32
  int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
#else
  (void)socket;
#endif
}

}  // namespace

SimServer::SimServer(SimOptions options, std::unique_ptr<ReplaySource> replay)
    : options_(std::move(options)), documents_(std::move(replay), GameModeOf(options_)) {
  server_.set_keep_alive_timeout(kKeepAliveSeconds);
  server_.set_socket_options(ReuseAddressOnly);
  // Headers and body go out in separate writes; without this each answer waits for the
  // client's delayed acknowledgement (about 40 ms).
  server_.set_tcp_nodelay(true);
  // A dashboard keeps one connection for its whole run; the library's default would close
  // it after every fifth request.
  server_.set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
  server_.Get(kTelemetryPath, [this](const httplib::Request&, httplib::Response& response) {
    ++telemetryRequests_;
    Delay();
    AnswerTelemetry(response);
  });
  server_.Get(kMovedPath, [this](const httplib::Request&, httplib::Response& response) {
    Delay();
    ServeDocument(response);
  });
  server_.Get(kRequestCountPath, [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::to_string(telemetryRequests_.load()) + "\n", "text/plain");
  });
}

int SimServer::Bind() {
  if (options_.port == 0) {
    return server_.bind_to_any_port(options_.address);
  }
  return server_.bind_to_port(options_.address, options_.port) ? options_.port : -1;
}

bool SimServer::Serve() {
  // The drive starts when the simulator starts answering.
  documents_.Start();
  return server_.listen_after_bind();
}

void SimServer::Stop() {
  stopping_ = true;
  server_.stop();
}

void SimServer::AnswerTelemetry(httplib::Response& response) {
  if (options_.redirect) {
    response.set_redirect(kMovedPath, 302);
  } else if (options_.emptyBody) {
    response.status = options_.status.value_or(200);
    response.set_content("", kJsonType);
  } else if (options_.notJson) {
    response.status = options_.status.value_or(200);
    response.set_content(kNotJsonBody, "text/html; charset=utf-8");
  } else {
    ServeDocument(response);
  }
}

void SimServer::ServeDocument(httplib::Response& response) {
  response.status = options_.status.value_or(200);
  // These statuses carry no body by definition.
  if (response.status == 204 || response.status == 304) {
    return;
  }
  response.set_content(documents_.Next(), kJsonType);
}

void SimServer::Delay() {
  // Sleeps in short steps so that stopping the server is not held up by a long delay.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.delayMs);
  while (!stopping_ && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace dashwatch::sim
