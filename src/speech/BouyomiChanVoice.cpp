/*
 * Delivers one text per call over a blocking Qt socket. The base class runs SendToBouyomiChan on
 * its own thread, so the waits here do not hold up whoever calls Say. Whatever text comes back,
 * empty or a translated reason, is what the worker passes to the report.
 */
#include "BouyomiChanVoice.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>

#include "BouyomiChanMessage.h"

namespace dashwatch::speech {
namespace {

// Loopback answers at once, refusing or accepting; these bound a peer that hangs.
constexpr int kConnectMs = 1000;
// Limits each wait for progress, not the sending as a whole.
constexpr int kSendMs = 2000;

std::string Failure(std::uint16_t port, const QString& why) {
  return QCoreApplication::translate("BouyomiChanVoice", "Bouyomi-chan not reached at %1: %2")
      .arg(QStringLiteral("127.0.0.1:%1").arg(port), why)
      .toStdString();
}

}  // namespace

// The step captures only the port, by value, so a thread left to finish on its own does not reach
// back into a destroyed voice.
BouyomiChanVoice::BouyomiChanVoice(std::uint16_t port, DeliveryReport report)
    : AnnouncementWorker([port](const Announcement& a) { return SendToBouyomiChan(port, a.text); },
                         std::move(report)) {}

std::string SendToBouyomiChan(std::uint16_t port, const std::string& utf8Text) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
  if (!socket.waitForConnected(kConnectMs)) {
    return Failure(port, socket.error() == QAbstractSocket::SocketTimeoutError
                             ? QCoreApplication::translate("BouyomiChanVoice", "no answer")
                             : socket.errorString());
  }
  const std::string message = BouyomiChanMessage(utf8Text);
  socket.write(message.data(), static_cast<qint64>(message.size()));
  // write only queues the bytes, and one wait may send just part of them, so this goes on until
  // the queue is empty.
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(kSendMs)) {
      return Failure(port,
                     socket.error() == QAbstractSocket::SocketTimeoutError
                         ? QCoreApplication::translate("BouyomiChanVoice", "the text was not taken")
                         : socket.errorString());
    }
  }
  socket.disconnectFromHost();
  return {};
}

}  // namespace dashwatch::speech
