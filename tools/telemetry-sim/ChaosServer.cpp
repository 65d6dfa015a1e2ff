#include "ChaosServer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

#include "DocumentReshaper.h"
#include "FaultBodies.h"

namespace dashwatch::sim {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::string_view kTelemetryPath = "/api/ets2/telemetry";
constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr int kPollStepMs = 100;
// A kept connection with no request for this long is closed.
constexpr int kIdleLimitMs = 5000;
constexpr std::size_t kMaxRequestHead = 64 * 1024;
// The dashboard gives up on a request after 2 s.
constexpr int kTooSlowMs = 2500;
// A dripped answer takes about this long, well within that limit.
constexpr int kDripMs = 1000;
// The dashboard refuses bodies over 4 MiB.
constexpr std::size_t kOverCapBytes = 4 * 1024 * 1024 + 1024;

bool SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

std::string Response(int status, std::string_view reason, std::string_view type,
                     std::string_view body, std::string_view extraHeaders = {},
                     bool keepAlive = true) {
  std::string response = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) + "\r\n";
  if (!type.empty()) response += "Content-Type: " + std::string(type) + "\r\n";
  response += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  response += extraHeaders;
  response += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
  response += body;
  return response;
}

std::string JsonResponse(std::string_view body) {
  return Response(200, "OK", kJsonType, body);
}

std::string NotAnObject(const std::string& document, std::uint32_t variant) {
  switch (variant % 6) {
    case 0:
      return "null";
    case 1:
      return "[]";
    case 2:
      return "42.5";
    case 3:
      return "\"telemetry\"";
    case 4:
      return "true";
    default:
      return "[" + document + "]";
  }
}

// Reads one request's header into `buffer` (which may already hold the start of it) and
// gives its path; nothing when the client closed, went idle or stopping began.
std::optional<std::string> ReadRequestPath(int socket, std::string& buffer,
                                           const std::atomic<bool>& stopping) {
  int idleMs = 0;
  std::size_t end = buffer.find("\r\n\r\n");
  while (end == std::string::npos) {
    if (stopping || idleMs >= kIdleLimitMs || buffer.size() > kMaxRequestHead) return std::nullopt;
    pollfd waiting{socket, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, kPollStepMs);
    if (ready == 0) {
      idleMs += kPollStepMs;
      continue;
    }
    if (ready < 0 && errno == EINTR) continue;
    char chunk[4096];
    const ssize_t got = ready < 0 ? -1 : ::recv(socket, chunk, sizeof chunk, 0);
    if (got <= 0) return std::nullopt;
    buffer.append(chunk, static_cast<std::size_t>(got));
    end = buffer.find("\r\n\r\n");
  }
  const std::string line = buffer.substr(0, buffer.find("\r\n"));
  buffer.erase(0, end + 4);
  // "GET /path HTTP/1.1": the path without its query.
  const auto first = line.find(' ');
  const auto second = line.find(' ', first + 1);
  if (first == std::string::npos || second == std::string::npos) return std::string();
  const std::string target = line.substr(first + 1, second - first - 1);
  return target.substr(0, target.find('?'));
}

}  // namespace

ChaosServer::ChaosServer(std::string address, int port, DocumentSource& documents, Picker pick)
    : address_(std::move(address)), port_(port), documents_(documents), pick_(std::move(pick)) {}

ChaosServer::~ChaosServer() {
  Stop();
  ReapFinishedConnections(true);
  if (listener_ >= 0) ::close(listener_);
}

int ChaosServer::Bind() {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(address_.c_str(), std::to_string(port_).c_str(), &hints, &found) != 0) {
    return -1;
  }
  for (addrinfo* at = found; at != nullptr && listener_ < 0; at = at->ai_next) {
    const int socket = ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
    if (socket < 0) continue;
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(socket, at->ai_addr, at->ai_addrlen) == 0 && ::listen(socket, 16) == 0) {
      listener_ = socket;
    } else {
      ::close(socket);
    }
  }
  ::freeaddrinfo(found);
  if (listener_ < 0) return -1;
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &length);
  const auto port = bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                : reinterpret_cast<sockaddr_in*>(&bound)->sin_port;
  return ntohs(port);
}

bool ChaosServer::Serve() {
  if (listener_ < 0) return false;
  documents_.Start();
  running_ = true;
  while (!stopping_) {
    ReapFinishedConnections(false);
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, kPollStepMs) <= 0) continue;
    const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) continue;
    // Answers go out in several writes; each must leave at once.
    const int yes = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto connection = std::make_unique<Connection>();
    Connection* started = connection.get();
    connections_.push_back(std::move(connection));
    started->thread = std::thread([this, socket, started] {
      ServeConnection(socket);
      started->finished = true;
    });
  }
  ReapFinishedConnections(true);
  running_ = false;
  return true;
}

void ChaosServer::Stop() {
  stopping_ = true;
}

void ChaosServer::ReapFinishedConnections(bool all) {
  for (auto at = connections_.begin(); at != connections_.end();) {
    if (all || (*at)->finished) {
      if ((*at)->thread.joinable()) (*at)->thread.join();
      at = connections_.erase(at);
    } else {
      ++at;
    }
  }
}

void ChaosServer::ServeConnection(int socket) {
  std::string buffer;
  while (const auto path = ReadRequestPath(socket, buffer, stopping_)) {
    if (!Answer(socket, *path)) break;
  }
  ::close(socket);
}

bool ChaosServer::Answer(int socket, const std::string& path) {
  if (path == kTelemetryPath) return AnswerTelemetry(socket);
  if (path == kMovedPath) return SendAll(socket, JsonResponse(documents_.Next()));
  if (path == kRequestCountPath) {
    std::uint64_t total = 0;
    for (const auto& count : served_) total += count;
    // Closed after the answer, so that a script can read the count up to the end.
    SendAll(socket, Response(200, "OK", "text/plain", std::to_string(total) + "\n", {}, false));
    return false;
  }
  return SendAll(socket, Response(404, "Not Found", "text/plain", "not found\n"));
}

bool ChaosServer::AnswerTelemetry(int socket) {
  const ChaosPick pick = pick_();
  ++served_[static_cast<std::size_t>(pick.answer)];
  const auto sleepUnlessStopping = [this](int ms) {
    const auto until = Clock::now() + milliseconds(ms);
    while (!stopping_ && Clock::now() < until) std::this_thread::sleep_for(milliseconds(10));
    return !stopping_;
  };
  switch (pick.answer) {
    case ChaosAnswer::Document:
      return SendAll(socket, JsonResponse(documents_.Next()));
    case ChaosAnswer::Reshaped: {
      const std::string document = documents_.Next();
      return SendAll(socket, JsonResponse(Reshaped(document, pick.variant).value_or(document)));
    }
    case ChaosAnswer::NotFound:
      return SendAll(socket, Response(404, "Not Found", "text/plain", "not found\n"));
    case ChaosAnswer::ServerError:
      return SendAll(socket, Response(500, "Internal Server Error", "text/plain", "error\n"));
    case ChaosAnswer::Unavailable:
      return SendAll(socket, Response(503, "Service Unavailable", "text/plain", "busy\n",
                                      "Retry-After: 1\r\n"));
    case ChaosAnswer::NoContent:
      return SendAll(socket, "HTTP/1.1 204 No Content\r\nConnection: keep-alive\r\n\r\n");
    case ChaosAnswer::EmptyOk:
      return SendAll(socket, JsonResponse(""));
    case ChaosAnswer::Redirect:
      return SendAll(
          socket, Response(302, "Found", "", "", "Location: " + std::string(kMovedPath) + "\r\n"));
    case ChaosAnswer::CutBody: {
      // The header promises the whole document; half of it comes, then the end.
      const std::string response = JsonResponse(documents_.Next());
      const std::size_t body = response.find("\r\n\r\n") + 4;
      SendAll(socket, std::string_view(response).substr(0, body + (response.size() - body) / 2));
      return false;
    }
    case ChaosAnswer::ResetBeforeStatus: {
      // Closing with a zero linger time resets the connection instead of ending it.
      const linger reset{1, 0};
      ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
      return false;
    }
    case ChaosAnswer::TooSlow:
      if (sleepUnlessStopping(kTooSlowMs)) SendAll(socket, JsonResponse(documents_.Next()));
      return false;
    case ChaosAnswer::Dripped: {
      const std::string response = JsonResponse(documents_.Next());
      const auto start = Clock::now();
      for (std::size_t i = 0; i < response.size(); ++i) {
        if (stopping_ || !SendAll(socket, std::string_view(response).substr(i, 1))) return false;
        std::this_thread::sleep_until(start + milliseconds(kDripMs) * (i + 1) / response.size());
      }
      return true;
    }
    case ChaosAnswer::OverCap: {
      // A valid document, padded with white space to more than the cap.
      std::string body = documents_.Next();
      body.resize(std::max(body.size(), kOverCapBytes), ' ');
      SendAll(socket, JsonResponse(body));
      return false;
    }
    case ChaosAnswer::NotJson:
      return SendAll(socket, Response(200, "OK", "text/html; charset=utf-8", kNotJsonBody));
    case ChaosAnswer::NotAnObject:
      return SendAll(socket, JsonResponse(NotAnObject(documents_.Next(), pick.variant)));
    case ChaosAnswer::UnconvertibleValue: {
      const std::string document = documents_.Next();
      return SendAll(
          socket, JsonResponse(WithUnconvertibleValue(document, pick.variant).value_or(document)));
    }
    case ChaosAnswer::MissingMember: {
      const std::string document = documents_.Next();
      return SendAll(socket,
                     JsonResponse(WithMissingMember(document, pick.variant).value_or(document)));
    }
  }
  return false;
}

std::string ChaosServer::Summary() const {
  std::string summary;
  for (int i = 0; i < kChaosAnswerCount; ++i) {
    const std::uint64_t count = served_[static_cast<std::size_t>(i)];
    if (count == 0) continue;
    if (!summary.empty()) summary += ", ";
    summary +=
        std::string(ChaosAnswerName(static_cast<ChaosAnswer>(i))) + " " + std::to_string(count);
  }
  return summary.empty() ? "no requests" : summary;
}

}  // namespace dashwatch::sim
