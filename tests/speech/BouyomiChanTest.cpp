// Bouyomi-chan's side, played by a listener on loopback: what arrives for each text, what a
// refused port reports, and a listener that never reads.
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <thread>

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include "speech/BouyomiChanVoice.h"

namespace dashwatch::speech {
namespace {

using namespace std::chrono_literals;

// Accepts one connection on a free loopback port and keeps what arrives until the peer closes
// it (or, with reading off, never reads).
class Listener {
 public:
  explicit Listener(bool reads = true) {
    std::promise<std::uint16_t> port;
    thread_ = std::thread([this, reads, &port] {
      QTcpServer server;
      server.listen(QHostAddress::LocalHost, 0);
      port.set_value(server.serverPort());
      if (!server.waitForNewConnection(10000)) return received_.set_value({});
      QTcpSocket* socket = server.nextPendingConnection();
      std::string bytes;
      if (reads) {
        while (socket->state() == QAbstractSocket::ConnectedState || socket->bytesAvailable()) {
          if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(10000)) break;
          bytes += socket->readAll().toStdString();
        }
      } else {
        std::this_thread::sleep_for(500ms);
      }
      received_.set_value(bytes);
    });
    port_ = port.get_future().get();
  }
  ~Listener() { thread_.join(); }

  std::uint16_t Port() const { return port_; }
  std::string Received() { return received_.get_future().get(); }

 private:
  std::uint16_t port_ = 0;
  std::promise<std::string> received_;
  std::thread thread_;
};

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
  }
  return value;
}

TEST(BouyomiChan, EachTextArrivesAsOneSpeakMessageWithItsOwnSettings) {
  const std::string texts[] = {"制限速度80キロ", "Speed limit 50", ""};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    Listener listener;
    EXPECT_EQ(SendToBouyomiChan(listener.Port(), text), "");
    const std::string bytes = listener.Received();
    ASSERT_EQ(bytes.size(), 15 + text.size());
    EXPECT_EQ(LittleEndian(bytes, 0, 2), 1u);       // speak
    EXPECT_EQ(LittleEndian(bytes, 2, 2), 0xFFFFu);  // speed: Bouyomi-chan's own
    EXPECT_EQ(LittleEndian(bytes, 4, 2), 0xFFFFu);  // tone
    EXPECT_EQ(LittleEndian(bytes, 6, 2), 0xFFFFu);  // volume
    EXPECT_EQ(LittleEndian(bytes, 8, 2), 0u);       // voice
    EXPECT_EQ(bytes[10], 0);                        // UTF-8
    EXPECT_EQ(LittleEndian(bytes, 11, 4), text.size());
    EXPECT_EQ(bytes.substr(15), text);
  }
}

TEST(BouyomiChan, RefusedPortSaysWhereAndWhy) {
  std::uint16_t closedPort = 0;
  {
    QTcpServer server;  // a port that was free a moment ago and is closed again
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    closedPort = server.serverPort();
  }
  const std::string failure = SendToBouyomiChan(closedPort, "Speed limit 80");
  EXPECT_NE(failure.find("127.0.0.1:" + std::to_string(closedPort)), std::string::npos) << failure;
  EXPECT_NE(failure.find("efused"), std::string::npos) << failure;
  EXPECT_EQ(failure.find('\n'), std::string::npos);
}

// The voice hands over and returns at once, reports through its callback, and a listener
// that takes the connection but never reads still gets the whole short message queued.
TEST(BouyomiChan, VoiceReportsDeliveryToAListenerThatNeverReads) {
  Listener listener(/*reads=*/false);
  std::promise<std::string> report;
  BouyomiChanVoice voice(listener.Port(),
                         [&](const AnnouncementReport& r) { report.set_value(r.failure); });
  voice.Say({"Speed limit 80", "en"}, Clock::now());
  auto reported = report.get_future();
  ASSERT_EQ(reported.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(reported.get(), "");
}

}  // namespace
}  // namespace dashwatch::speech
