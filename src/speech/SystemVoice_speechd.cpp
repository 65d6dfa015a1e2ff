#include <libspeechd.h>

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>

#include "AnnouncementWorker.h"
#include "SystemVoice.h"

namespace dashwatch::speech {
namespace {

std::string Failure(const QString& why) {
  return QCoreApplication::translate("SystemVoice", "System voice not reached: %1")
      .arg(why)
      .toStdString();
}

// One connection to speech-dispatcher, made on first use and again after it was lost. It
// honours SPEECHD_ADDRESS, and starts the service where it is installed and not running.
class SpeechDispatcherSession {
 public:
  SpeechDispatcherSession() = default;
  SpeechDispatcherSession(const SpeechDispatcherSession&) = delete;
  SpeechDispatcherSession& operator=(const SpeechDispatcherSession&) = delete;
  ~SpeechDispatcherSession() { Close(); }

  std::string Say(const Announcement& announcement) {
    const bool wasOpen = connection_ != nullptr;
    std::string failure = SayOnce(announcement);
    // An open connection may have died since the last text (the service was restarted, or
    // ended with another session): the text goes once more on a new one.
    if (!failure.empty() && wasOpen) failure = SayOnce(announcement);
    return failure;
  }

 private:
  std::string SayOnce(const Announcement& announcement) {
    if (connection_ == nullptr) {
      std::string why = Open();
      if (!why.empty()) return why;
    }
    spd_set_language(connection_, announcement.language.c_str());
    // A new limit makes what this program is still saying stale; advice queues behind it.
    if (announcement.kind == AnnouncementKind::Limit) spd_cancel(connection_);
    if (spd_say(connection_, SPD_MESSAGE, announcement.text.c_str()) < 0) {
      Close();
      return Failure(
          QCoreApplication::translate("SystemVoice", "speech-dispatcher refused the text"));
    }
    return {};
  }

  std::string Open() {
    char* error = nullptr;
    connection_ = spd_open2("Dashwatch", "announcements", nullptr, SPD_MODE_SINGLE, nullptr,
                            /*autospawn=*/1, &error);
    if (connection_ != nullptr) return {};
    // libspeechd's reason is long, English and often cut short ("... stating this as a
    // reason: "): it goes to standard error, and the user reads what to do. Either the
    // service or its voice module is missing (the module is only recommended); the module's
    // package brings both.
    std::cerr << "Dashwatch: speech-dispatcher not reached: "
              << (error != nullptr ? error : "no reason given") << '\n';
    std::free(error);
    return QCoreApplication::translate("SystemVoice",
                                       "No voice installed: install speech-dispatcher-espeak-ng")
        .toStdString();
  }

  void Close() {
    if (connection_ != nullptr) spd_close(connection_);
    connection_ = nullptr;
  }

  SPDConnection* connection_ = nullptr;
};

}  // namespace

std::unique_ptr<Voice> MakeSystemVoice(DeliveryReport report) {
  return std::make_unique<AnnouncementWorker>(
      [session = std::make_shared<SpeechDispatcherSession>()](const Announcement& a) {
        return session->Say(a);
      },
      std::move(report));
}

}  // namespace dashwatch::speech
