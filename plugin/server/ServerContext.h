#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "server/RequestAnswer.h"
#include "server/ServerLimits.h"
#include "server/TelemetryServer.h"

namespace dashwatch::plugin {

class Connection;

// The open connections, so that the server can count them and close them all. Used on the
// server's thread only.
class ConnectionSet {
 public:
  void Add(std::shared_ptr<Connection> connection);
  void Remove(const Connection* connection);
  std::size_t Size() const { return open_.size(); }
  // Closes the connection that has waited longest between requests, if any waits: at the
  // limit, idle keep-alive connections make room for a client that asks now.
  bool CloseLongestIdle();
  void CloseAll();

 private:
  std::unordered_map<const Connection*, std::shared_ptr<Connection>> open_;
};

// What every connection of one run of the server shares; it outlives them all but the ones
// whose handlers the io_context destroys after the run, which no longer touch it.
struct ServerContext {
  ServerLimits limits;
  AnswerPolicy policy;
  DocumentSource document;
  ConnectionSet connections;
};

}  // namespace dashwatch::plugin
