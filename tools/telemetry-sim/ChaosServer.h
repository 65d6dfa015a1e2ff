#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "ChaosAnswer.h"
#include "DocumentSource.h"

namespace dashwatch::sim {

// A telemetry server that misbehaves on purpose, one picked answer per request (see
// ChaosAnswer). It works on plain POSIX sockets rather than the HTTP library, since only
// then can it cut a body, reset a connection before the status line or drip bytes. Each
// connection has a thread of its own, so a slow answer holds up no other client. Requests
// are read up to the end of their header; a body of the request is not expected (GET).
class ChaosServer {
 public:
  using Picker = std::function<ChaosPick()>;

  ChaosServer(std::string address, int port, DocumentSource& documents, Picker pick);
  ~ChaosServer();
  ChaosServer(const ChaosServer&) = delete;
  ChaosServer& operator=(const ChaosServer&) = delete;

  // Binds the listening socket; gives the port (the chosen one for port 0), or -1.
  int Bind();
  // Serves until Stop(); gives false when serving failed.
  bool Serve();
  // Stops serving; callable from another thread.
  void Stop();
  bool IsRunning() const { return running_; }

  // How often each answer was given to a telemetry request, as "document 12, reset 3, ...".
  std::string Summary() const;

 private:
  struct Connection {
    std::thread thread;
    std::atomic<bool> finished{false};
  };

  void ServeConnection(int socket);
  // Answers one request; false when the connection is to be closed after it.
  bool Answer(int socket, const std::string& path);
  bool AnswerTelemetry(int socket);
  void ReapFinishedConnections(bool all);

  std::string address_;
  int port_;
  DocumentSource& documents_;
  Picker pick_;
  int listener_ = -1;
  std::atomic<bool> running_{false};
  std::atomic<bool> stopping_{false};
  std::list<std::unique_ptr<Connection>> connections_;
  std::array<std::atomic<std::uint64_t>, kChaosAnswerCount> served_{};
};

}  // namespace dashwatch::sim
