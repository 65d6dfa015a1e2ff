#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "server/HttpRequest.h"
#include "server/ServerContext.h"

namespace dashwatch::plugin {

// One client's connection on the server's thread: reads a request, drops its body, writes
// the answer, and so on while the client keeps it. Only one read or one write is under way
// at a time, so a client that sends faster than it reads holds one answer at most. Every wait
// has a deadline; a client that misses it is closed.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(asio::ip::tcp::socket socket, ServerContext& context);
  void Begin();
  void Close();  // any number of times
  // Since when it has waited for a request with nothing of one read, or none while busy.
  std::optional<std::chrono::steady_clock::time_point> IdleSince() const;

 private:
  enum class Phase { Idle, Head, Body, Writing, Lingering, Closed };

  void Advance();
  void ReadMore();
  void OnRead(const asio::error_code& error, std::size_t size);
  bool ReadHead();
  void Respond();
  void Fail(int status);
  void Write(std::string bytes, bool closeAfter);
  void OnWritten(const asio::error_code& error, bool closeAfter);
  void WriteContinue();
  void Linger();
  void SetDeadline(std::chrono::milliseconds fromNow);
  void OnDeadline(const asio::error_code& error);

  asio::ip::tcp::socket socket_;
  asio::steady_timer deadline_;
  ServerContext& context_;
  Phase phase_ = Phase::Idle;
  std::chrono::steady_clock::time_point idleSince_ = std::chrono::steady_clock::now();
  std::array<char, 4096> chunk_{};
  std::string buffered_;  // read, not yet taken by a request
  HeadScanner headScanner_;
  RequestHead request_;
  std::size_t bodyLeft_ = 0;
  std::size_t lingered_ = 0;
  std::string out_;
};

}  // namespace dashwatch::plugin
