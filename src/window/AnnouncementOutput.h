#pragma once

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include "speech/Voice.h"

namespace dashwatch::window {

enum class SpeechOutput { Off, BouyomiChan, SystemVoice };

// The output the settings choose, with Bouyomi-chan's port as typed.
struct SpeechChoice {
  SpeechOutput output = SpeechOutput::Off;
  QString bouyomichanPort;

  bool operator==(const SpeechChoice&) const = default;
};

// Hands announcements to the voice the settings choose, reached anew whenever the choice
// changes. What became of each comes back on the GUI thread, never while Say() runs on a
// voice's own thread.
class AnnouncementOutput {
  Q_DECLARE_TR_FUNCTIONS(AnnouncementOutput)

 public:
  // Called on the GUI thread with the output that tried and why it failed, or an empty text
  // when the announcement was delivered.
  using Outcome = std::function<void(SpeechOutput output, const QString& failure)>;

  explicit AnnouncementOutput(Outcome outcome);
  ~AnnouncementOutput();
  AnnouncementOutput(const AnnouncementOutput&) = delete;
  AnnouncementOutput& operator=(const AnnouncementOutput&) = delete;

  void Say(const SpeechChoice& choice, speech::Announcement announcement,
           speech::Clock::time_point notBefore);

 private:
  // Makes the voice of the choice; false (and the reason reported) when it cannot be had.
  bool Reach(const SpeechChoice& choice);
  speech::DeliveryReport ReportFrom(SpeechOutput output);

  Outcome outcome_;
  QObject receiver_;  // on the GUI thread: the voices' reports are queued to it
  SpeechChoice reached_;
  // Declared last, so destroyed first: a voice that is gone reports nothing more.
  std::unique_ptr<speech::Voice> voice_;
};

}  // namespace dashwatch::window
