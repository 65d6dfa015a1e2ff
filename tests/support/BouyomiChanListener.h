#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QTcpServer>
#include <QTcpSocket>

namespace dashwatch::testsupport {

// Bouyomi-chan's side on loopback: accepts one connection per message and keeps each text
// with the moment its connection came. Header-only; its users link Qt Network.
class BouyomiChanListener {
 public:
  using Clock = std::chrono::steady_clock;
  struct Heard {
    std::string text;
    Clock::time_point at;
  };

  // On a free port, or on this one.
  explicit BouyomiChanListener(std::uint16_t wanted = 0) {
    std::promise<std::uint16_t> port;
    thread_ = std::thread([this, &port, wanted] { Serve(port, wanted); });
    port_ = port.get_future().get();
  }
  ~BouyomiChanListener() {
    stopping_ = true;
    thread_.join();
  }
  BouyomiChanListener(const BouyomiChanListener&) = delete;
  BouyomiChanListener& operator=(const BouyomiChanListener&) = delete;

  std::uint16_t Port() const { return port_; }
  std::vector<Heard> Texts() {
    const std::lock_guard lock(mutex_);
    return heard_;
  }

 private:
  void Serve(std::promise<std::uint16_t>& port, std::uint16_t wanted) {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, wanted);
    port.set_value(server.serverPort());
    while (!stopping_) {
      // A connection that came while the last one was read is pending already; the wait
      // only reports new ones.
      if (!server.hasPendingConnections() && !server.waitForNewConnection(50)) continue;
      const Clock::time_point at = Clock::now();
      const std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
      std::string bytes;
      do {
        bytes += socket->readAll().toStdString();
      } while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->waitForReadyRead(2000));
      bytes += socket->readAll().toStdString();
      const std::lock_guard lock(mutex_);
      heard_.push_back({bytes.size() >= 15 ? bytes.substr(15) : bytes, at});  // after the header
    }
  }

  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::vector<Heard> heard_;
  std::thread thread_;
};

}  // namespace dashwatch::testsupport
