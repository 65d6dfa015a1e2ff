#include <libspeechd.h>

#include <QCoreApplication>

#include <chrono>
#include <optional>

#include "AnnouncementWorker.h"
#include "SocketTimeLimit.h"
#include "SpeechdEndNotices.h"
#include "SpeechdOpen.h"
#include "SystemVoice.h"

namespace dashwatch::speech {
namespace {

using namespace std::chrono_literals;

// As the Bouyomi-chan path has: reaching the service, and each exchange once connected.
constexpr auto kConnectLimit = 1s;
constexpr auto kExchangeLimit = 2s;
// A service that is not installed is asked again only this much later: each try has
// libspeechd start a process to spawn it.
constexpr auto kNotReachedHeldFor = 10s;

std::string Failure(const QString& why) {
  return QCoreApplication::translate("SystemVoice", "System voice not reached: %1")
      .arg(why)
      .toStdString();
}

std::string NoAnswer() {
  return Failure(QCoreApplication::translate("SystemVoice", "speech-dispatcher does not answer"));
}

void OnEvent(std::size_t message, std::size_t client, SPDNotificationType type) {
  SpeechdEndNotices::Told(client, message, type == SPD_EVENT_END);
}

// One connection to speech-dispatcher, made on first use and again after it was lost. Texts
// go one at a time, each only once the last has ended (speech-dispatcher's end and cancel
// events): a cancel then stops only the text being said, never one waiting in its queue.
class SpeechDispatcherSpeaker : public Speaker {
 public:
  SpeechDispatcherSpeaker() = default;
  SpeechDispatcherSpeaker(const SpeechDispatcherSpeaker&) = delete;
  SpeechDispatcherSpeaker& operator=(const SpeechDispatcherSpeaker&) = delete;
  ~SpeechDispatcherSpeaker() override { Close(); }

  bool TellsEnd() const override { return true; }

  std::string Start(const Announcement& announcement, EndNotice ended) override {
    const bool wasOpen = connection_ != nullptr;
    std::string failure = StartOnce(announcement, ended);
    // An open connection may have died since the last text (the service was restarted, or
    // ended with another session): the text goes once more on a new one.
    if (!failure.empty() && wasOpen) failure = StartOnce(announcement, ended);
    return failure;
  }

  void CutOff() override {
    if (connection_ == nullptr) return;
    limit_.Start(socket_, kExchangeLimit);
    const bool failed = spd_cancel(connection_) < 0;
    if (limit_.Stop() || failed) Close();
  }

 private:
  std::string StartOnce(const Announcement& announcement, const EndNotice& ended) {
    if (connection_ == nullptr) {
      std::string why = Open();
      if (!why.empty()) return why;
    }
    limit_.Start(socket_, kExchangeLimit);
    spd_set_language(connection_, announcement.language.c_str());
    const int message = spd_say(connection_, SPD_MESSAGE, announcement.text.c_str());
    if (limit_.Stop()) {
      Close();
      return NoAnswer();
    }
    if (message < 0) {
      Close();
      return Failure(
          QCoreApplication::translate("SystemVoice", "speech-dispatcher refused the text"));
    }
    SpeechdEndNotices::Expect(client_, static_cast<std::size_t>(message), ended);
    return {};
  }

  std::string Open() {
    const auto now = std::chrono::steady_clock::now();
    if (notReachedAt_ && now - *notReachedAt_ < kNotReachedHeldFor) return NotInstalled();
    notReachedAt_.reset();
    // A connection an open given up on made meanwhile may be dead by now: then a new one.
    for (;;) {
      const SpeechdOpening opening = OpenSpeechDispatcher(kConnectLimit);
      if (opening.outcome == SpeechdOpening::Outcome::NoAnswer) return NoAnswer();
      if (opening.outcome == SpeechdOpening::Outcome::NotReached) {
        notReachedAt_ = now;
        return NotInstalled();
      }
      connection_ = opening.connection;
      socket_ = opening.socket;
      if (socket_ >= 0 && SetUp()) return {};
      Close();
      if (!opening.late) return NoAnswer();
    }
  }

  static std::string NotInstalled() {
    // Either the service or its voice module is missing (the module is only recommended);
    // the module's package brings both.
    return QCoreApplication::translate("SystemVoice",
                                       "No voice installed: install speech-dispatcher-espeak-ng")
        .toStdString();
  }

  // Asks for the end and cancel events, which come on libspeechd's own thread.
  bool SetUp() {
    connection_->callback_end = &OnEvent;
    connection_->callback_cancel = &OnEvent;
    limit_.Start(socket_, kExchangeLimit);
    const bool asked = spd_set_notification_on(connection_, SPD_END) == 0 &&
                       spd_set_notification_on(connection_, SPD_CANCEL) == 0;
    const int client = asked ? spd_get_client_id(connection_) : -1;
    const bool ranOut = limit_.Stop();
    client_ = client < 0 ? 0 : static_cast<std::size_t>(client);
    return !ranOut && client >= 0;
  }

  void Close() {
    if (connection_ == nullptr) return;
    SpeechdEndNotices::Forget(client_);
    // Ended at once, not by asking a service that may not answer: the close then waits for
    // nothing.
    SocketTimeLimit::EndNow(socket_);
    spd_close(connection_);
    SocketTimeLimit::ReleaseNumber(socket_);
    connection_ = nullptr;
    socket_ = -1;
  }

  SocketTimeLimit limit_;
  SPDConnection* connection_ = nullptr;
  int socket_ = -1;  // our own number for the connection's socket, see HoldNumber
  std::optional<std::chrono::steady_clock::time_point> notReachedAt_;
  std::size_t client_ = 0;
};

}  // namespace

std::unique_ptr<Voice> MakeSystemVoice(DeliveryReport report) {
  return std::make_unique<AnnouncementWorker>(std::make_unique<SpeechDispatcherSpeaker>(),
                                              std::move(report));
}

}  // namespace dashwatch::speech
