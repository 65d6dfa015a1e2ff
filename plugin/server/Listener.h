#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "server/PluginLog.h"
#include "server/ServerContext.h"

namespace dashwatch::plugin {

// The listening socket of one run: binds, accepts, turns away clients beyond the limit, and
// tries a port that was taken again until it gets it.
class Listener {
 public:
  Listener(asio::io_context& io, ServerContext& context, asio::ip::tcp::endpoint endpoint,
           PluginLog& log, std::atomic<std::uint16_t>& listeningPort);

  // On the caller's thread, before the server's thread runs: binds and listens, and accepts
  // from then on; or returns why not ("127.0.0.1:25555 is taken by another program") and
  // tries again every bindRetryInterval, posting a line to the log once it listens.
  std::string Start();
  // On the server's thread: closes the socket and every connection.
  void Shutdown() noexcept;

 private:
  asio::error_code Bind();
  void RetryLater();
  void Accept();
  void OnAccept(const asio::error_code& error, asio::ip::tcp::socket socket);
  void Admit(asio::ip::tcp::socket socket);
  void TurnAway(asio::ip::tcp::socket socket);

  asio::ip::tcp::acceptor acceptor_;
  asio::steady_timer retry_;  // the bind, or an accept that failed for want of resources
  ServerContext& context_;
  asio::ip::tcp::endpoint endpoint_;
  PluginLog& log_;
  std::atomic<std::uint16_t>& listeningPort_;
  bool crowdWarned_ = false;
  bool stopped_ = false;
};

// "127.0.0.1:25555", "[::1]:25555".
std::string EndpointText(const asio::ip::tcp::endpoint& endpoint);

}  // namespace dashwatch::plugin
