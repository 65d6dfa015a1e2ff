#pragma once

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include "speech/Voice.h"

namespace dashwatch::session {

enum class SpeechOutput { Off, BouyomiChan, SystemVoice };

// The output the settings choose, with Bouyomi-chan's port as typed.
struct SpeechChoice {
  SpeechOutput output = SpeechOutput::Off;
  QString bouyomichanPort;

  bool operator==(const SpeechChoice&) const = default;
};

// What became of one announcement handed over: the output that tried, the announcement's
// kind and topic as given, and whether it was said, failed or dropped. The failure is empty
// when it was said, otherwise why not, in one line.
struct SpeechOutcome {
  SpeechOutput output = SpeechOutput::Off;
  speech::AnnouncementKind kind = speech::AnnouncementKind::Limit;
  int topic = 0;
  speech::AnnouncementFate fate = speech::AnnouncementFate::Said;
  QString failure;
};

// Hands announcements to the voice the settings choose, reached anew whenever the choice
// changes. What became of each comes back on the GUI thread, never while Say() runs on a
// voice's own thread.
class AnnouncementOutput {
  Q_DECLARE_TR_FUNCTIONS(AnnouncementOutput)

 public:
  // Called on the GUI thread once for every announcement handed over.
  using Outcome = std::function<void(const SpeechOutcome& outcome)>;

  explicit AnnouncementOutput(Outcome outcome);
  ~AnnouncementOutput();
  AnnouncementOutput(const AnnouncementOutput&) = delete;
  AnnouncementOutput& operator=(const AnnouncementOutput&) = delete;

  void Say(const SpeechChoice& choice, speech::Announcement announcement,
           speech::Clock::time_point notBefore);

 private:
  // Makes the voice of the choice; false (and the reason reported as the announcement's
  // failure) when it cannot be had.
  bool Reach(const SpeechChoice& choice, const speech::Announcement& announcement);
  speech::DeliveryReport ReportFrom(SpeechOutput output);

  Outcome outcome_;
  QObject receiver_;  // on the GUI thread: the voices' reports are queued to it
  SpeechChoice reached_;
  // Declared last, so destroyed first: a voice that is gone reports nothing more.
  std::unique_ptr<speech::Voice> voice_;
};

}  // namespace dashwatch::session
