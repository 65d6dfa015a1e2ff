#include "server/TelemetryServer.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include "server/AllowedOrigin.h"
#include "server/AsciiText.h"
#include "server/IpAddress.h"
#include "server/Listener.h"
#include "server/NetworkUse.h"
#include "server/ServerContext.h"

namespace dashwatch::plugin {
namespace {

asio::ip::address ToAsio(const IpAddress& address) {
  if (address.isV6) return asio::ip::address_v6(address.bytes);
  return asio::ip::address_v4(
      {address.bytes[0], address.bytes[1], address.bytes[2], address.bytes[3]});
}

std::string HostFieldName(const asio::ip::address& address) {
  return address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
}

AnswerPolicy MakePolicy(const IpAddress& address, const ServerSettings& settings, PluginLog& log) {
  AnswerPolicy policy;
  policy.checkHost = IsLoopback(address);
  policy.boundHost = HostFieldName(ToAsio(address));
  if (settings.allowOrigin.empty()) return policy;
  if (auto origin = NormalizeAllowedOrigin(settings.allowOrigin)) {
    policy.allowOrigin = std::move(*origin);
  } else {
    log.Post(sdk::LogType::Warning,
             "AllowOrigin is not *, null or an origin; no Access-Control-Allow-Origin is sent");
  }
  return policy;
}

StartReport NotStarted(std::string problem) {
  return {false, std::move(problem), {}};
}

// Runs the handlers until Stop; one that throws (none should) does not end the server.
void RunUntilStopped(asio::io_context& io) {
  while (true) {
    try {
      io.run();
      return;
    } catch (...) {
    }
  }
}

}  // namespace

// One run of the server, from Start to Stop. The members end in reverse: the thread has
// ended, the listener and the connections close, the io_context destroys what handlers
// remain, and the system's sockets are let go last.
struct ServerRun {
  ServerRun(ServerContext serverContext, const asio::ip::tcp::endpoint& endpoint, PluginLog& log,
            std::atomic<std::uint16_t>& listeningPort)
      : context(std::move(serverContext)), listener(io, context, endpoint, log, listeningPort) {}

  NetworkUse network;
  asio::io_context io;
  ServerContext context;
  Listener listener;
  std::thread thread;
};

struct TelemetryServer::Impl {
  Impl(ServerSettings serverSettings, DocumentSource source, PluginLog& pluginLog,
       const ServerLimits& serverLimits)
      : settings(std::move(serverSettings)),
        document(std::move(source)),
        log(pluginLog),
        limits(serverLimits) {}

  ServerSettings settings;
  DocumentSource document;
  PluginLog& log;
  ServerLimits limits;
  std::mutex mutex;  // Start and Stop, from whichever thread
  std::unique_ptr<ServerRun> run;
  std::string problem;   // why the current run does not listen (yet)
  std::string endpoint;  // where the current run listens or tries to
  std::atomic<std::uint16_t> listeningPort{0};

  StartReport StartRun();
  void StopRun();
};

StartReport TelemetryServer::Impl::StartRun() {
  if (run) return {listeningPort != 0, problem, endpoint, listeningPort == 0};
  const auto address = ParseIpAddress(settings.address);
  if (!address) {
    return NotStarted("the address " + QuotedForLog(settings.address) +
                      " is not an IPv4 or IPv6 address or localhost; the server does not start");
  }
  const asio::ip::tcp::endpoint bindTo(ToAsio(*address), settings.port);
  auto next = std::make_unique<ServerRun>(
      ServerContext{limits, MakePolicy(*address, settings, log), document, {}}, bindTo, log,
      listeningPort);
  if (!next->network.Started()) return NotStarted("the system's sockets cannot be used");
  problem = next->listener.Start();
  endpoint =
      EndpointText({bindTo.address(), listeningPort != 0 ? listeningPort.load() : settings.port});
  ServerRun* started = next.get();
  next->thread = std::thread([started] { RunUntilStopped(started->io); });
  run = std::move(next);
  return {problem.empty(), problem, endpoint, !problem.empty()};
}

void TelemetryServer::Impl::StopRun() {
  if (!run) return;
  // From a handler on the server's own thread it could not join: it must not happen.
  if (run->thread.get_id() == std::this_thread::get_id()) return;
  ServerRun* stopping = run.get();
  try {
    asio::post(stopping->io, [stopping] {
      stopping->listener.Shutdown();
      stopping->io.stop();
    });
  } catch (...) {
    stopping->io.stop();  // the connections then close as the io_context goes
  }
  if (stopping->thread.joinable()) stopping->thread.join();
  run.reset();
  listeningPort = 0;
  problem.clear();
  endpoint.clear();
}

TelemetryServer::TelemetryServer(ServerSettings settings, DocumentSource document, PluginLog& log,
                                 ServerLimits limits) noexcept {
  try {
    impl_ = std::make_unique<Impl>(std::move(settings), std::move(document), log, limits);
  } catch (...) {
    // Start reports it.
  }
}

TelemetryServer::~TelemetryServer() {
  Stop();
}

StartReport TelemetryServer::Start() noexcept {
  try {
    if (!impl_) return NotStarted("no memory for the server");
    const std::lock_guard lock(impl_->mutex);
    return impl_->StartRun();
  } catch (const std::exception& error) {
    return NotStarted(std::string("the server cannot start: ") + error.what());
  } catch (...) {
    return NotStarted("the server cannot start");
  }
}

void TelemetryServer::Stop() noexcept {
  try {
    if (!impl_) return;
    const std::lock_guard lock(impl_->mutex);
    impl_->StopRun();
  } catch (...) {
    // join() alone can throw here, for a thread that is not there to join.
  }
}

std::uint16_t TelemetryServer::ListeningPort() const noexcept {
  return impl_ ? impl_->listeningPort.load() : 0;
}

}  // namespace dashwatch::plugin
