#include "server/Listener.h"

#include <chrono>
#include <string_view>
#include <utility>

#include "server/Connection.h"
#include "server/ListenSocket.h"

namespace dashwatch::plugin {
namespace {

// After an accept that failed for want of descriptors or memory: a pause, not a busy loop.
constexpr std::chrono::milliseconds kAcceptPause{100};

constexpr std::string_view kBusyAnswer =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
    "Content-Length: 24\r\nRetry-After: 1\r\nConnection: close\r\n\r\n"
    "503 Service Unavailable\n";

// The system's message in printable ASCII, as the game's log takes it (Windows may word it
// in the user's code page).
std::string AsciiMessage(const asio::error_code& error) {
  std::string text;
  for (const char c : error.message()) {
    if (c >= 0x20 && c < 0x7F) text += c;
  }
  return text + " (" + std::to_string(error.value()) + ")";
}

std::string BindProblem(const asio::ip::tcp::endpoint& endpoint, const asio::error_code& error) {
  const std::string where = EndpointText(endpoint);
  if (error == asio::error::address_in_use) return where + " is taken by another program";
  if (error == asio::error::access_denied) {
    if (endpoint.port() < 1024) {
      return where + " may not be used: ports below 1024 need rights a game does not have";
    }
    return where + " may not be used: another program holds it, or the system keeps it";
  }
  return where + " cannot be used: " + AsciiMessage(error);
}

}  // namespace

std::string EndpointText(const asio::ip::tcp::endpoint& endpoint) {
  const std::string address = endpoint.address().to_string();
  const std::string port = std::to_string(endpoint.port());
  return endpoint.address().is_v6() ? "[" + address + "]:" + port : address + ":" + port;
}

Listener::Listener(asio::io_context& io, ServerContext& context, asio::ip::tcp::endpoint endpoint,
                   PluginLog& log, std::atomic<std::uint16_t>& listeningPort)
    : acceptor_(io),
      retry_(io),
      context_(context),
      endpoint_(std::move(endpoint)),
      log_(log),
      listeningPort_(listeningPort) {}

std::string Listener::Start() {
  if (const asio::error_code error = Bind()) {
    RetryLater();
    return BindProblem(endpoint_, error);
  }
  Accept();
  return {};
}

void Listener::Shutdown() noexcept {
  stopped_ = true;
  listeningPort_ = 0;
  asio::error_code ignored;
  acceptor_.close(ignored);
  try {
    retry_.cancel();
  } catch (...) {
    // Its handler finds the listener stopped.
  }
  // Closing takes no memory; a connection left open by a throw here closes when the
  // io_context that holds it goes.
  try {
    context_.connections.CloseAll();
  } catch (...) {
  }
}

asio::error_code Listener::Bind() {
  asio::error_code error;
  acceptor_.open(endpoint_.protocol(), error);
  if (!error) PrepareListeningSocket(acceptor_);
  if (!error) acceptor_.bind(endpoint_, error);
  if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
  asio::ip::tcp::endpoint bound;
  if (!error) bound = acceptor_.local_endpoint(error);
  if (error) {
    asio::error_code ignored;
    acceptor_.close(ignored);
    return error;
  }
  listeningPort_ = bound.port();
  return {};
}

void Listener::RetryLater() {
  retry_.expires_after(context_.limits.bindRetryInterval);
  retry_.async_wait([this](const asio::error_code& error) {
    if (error || stopped_) return;
    try {
      if (Bind()) return RetryLater();
      Accept();
      const asio::ip::tcp::endpoint bound(endpoint_.address(), listeningPort_);
      log_.Post(sdk::LogType::Message, "listening on " + EndpointText(bound) + " now");
    } catch (...) {
      // No memory for the line or the next try: the server's thread runs on.
    }
  });
}

void Listener::Accept() {
  acceptor_.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
    try {
      OnAccept(error, std::move(socket));
    } catch (...) {
      // No memory for this client: it is dropped with its socket; the next one is accepted.
      if (!stopped_) Accept();
    }
  });
}

void Listener::OnAccept(const asio::error_code& error, asio::ip::tcp::socket socket) {
  if (stopped_ || error == asio::error::operation_aborted) return;
  if (error && error != asio::error::connection_aborted) {
    retry_.expires_after(kAcceptPause);
    retry_.async_wait([this](const asio::error_code& waited) {
      if (!waited && !stopped_) Accept();
    });
    return;
  }
  if (!error) {
    if (context_.connections.Size() < context_.limits.maxConnections ||
        context_.connections.CloseLongestIdle()) {
      Admit(std::move(socket));
    } else {
      TurnAway(std::move(socket));
    }
  }
  Accept();
}

void Listener::Admit(asio::ip::tcp::socket socket) {
  KeepFromChildProcesses(socket.native_handle());
  asio::error_code ignored;
  socket.set_option(asio::ip::tcp::no_delay(true), ignored);
  if (context_.connections.Size() < context_.limits.maxConnections / 2) crowdWarned_ = false;
  auto connection = std::make_shared<Connection>(std::move(socket), context_);
  context_.connections.Add(connection);
  connection->Begin();
}

// One short answer that fits any socket's buffer, written without waiting, then closed: the
// accept queue keeps moving and the client learns why.
void Listener::TurnAway(asio::ip::tcp::socket socket) {
  if (!crowdWarned_) {
    crowdWarned_ = true;
    log_.Post(sdk::LogType::Warning, std::to_string(context_.limits.maxConnections) +
                                         " clients at once; more are turned away until some "
                                         "close");
  }
  asio::error_code ignored;
  socket.non_blocking(true, ignored);
  socket.write_some(asio::buffer(kBusyAnswer), ignored);
  socket.shutdown(asio::socket_base::shutdown_both, ignored);
  socket.close(ignored);
}

}  // namespace dashwatch::plugin
