#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "server/NetworkUse.h"

namespace dashwatch::plugin::testing {

using namespace std::chrono_literals;

// One answer as a client reads it.
struct HttpAnswer {
  int status = 0;
  std::vector<std::pair<std::string, std::string>> fields;  // names in lower case
  std::string body;

  std::optional<std::string> Field(std::string_view name) const;
};

// A real client on a loopback connection: sends bytes as given and reads answers, each wait
// bounded, so that a test fails instead of hanging.
class HttpTestClient {
 public:
  explicit HttpTestClient(std::uint16_t port, std::string_view address = "127.0.0.1");
  HttpTestClient(const HttpTestClient&) = delete;
  HttpTestClient& operator=(const HttpTestClient&) = delete;

  bool Connected() const { return connected_; }
  // False when the server closed or the wait ran out before all was sent.
  bool Send(std::string_view bytes, std::chrono::milliseconds timeout = 5s);
  // The next answer (interim 1xx answers skipped unless asked for); none when the connection
  // closed or the wait ran out first. A HEAD answer has no body to read.
  std::optional<HttpAnswer> Read(bool toHead = false, std::chrono::milliseconds timeout = 5s,
                                 bool keepInterim = false);
  std::optional<HttpAnswer> Exchange(std::string_view request, bool toHead = false);
  // Whether the server closes the connection (end of stream or reset) within the wait;
  // whatever else arrives meanwhile is dropped.
  bool ClosedWithin(std::chrono::milliseconds timeout);

 private:
  bool ReadSome(std::chrono::steady_clock::time_point deadline);
  std::optional<HttpAnswer> TakeAnswer(bool toHead);

  NetworkUse network_;
  asio::io_context io_;
  asio::ip::tcp::socket socket_;
  bool connected_ = false;
  bool ended_ = false;
  std::string buffered_;
};

// A GET of the document with the given Host field.
std::string GetRequest(std::string_view host = "127.0.0.1",
                       std::string_view path = "/api/ets2/telemetry");

}  // namespace dashwatch::plugin::testing
