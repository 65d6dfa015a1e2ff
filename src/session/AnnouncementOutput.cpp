/*
 * Keeps one voice for the current speech choice and passes announcements to it. Say drops or
 * replaces the voice when the choice changes, and Reach builds the new one with a report callback
 * from ReportFrom. That callback queues each report to receiver_, whose thread then calls
 * outcome_.
 */
#include "AnnouncementOutput.h"

#include <cstdint>
#include <utility>

#include "speech/BouyomiChanVoice.h"
#include "speech/SystemVoice.h"

namespace dashwatch::session {

AnnouncementOutput::AnnouncementOutput(Outcome outcome) : outcome_(std::move(outcome)) {}

AnnouncementOutput::~AnnouncementOutput() {
  voice_.reset();
}

void AnnouncementOutput::Say(const SpeechChoice& choice, speech::Announcement announcement,
                             speech::Clock::time_point notBefore) {
  if (choice.output == SpeechOutput::Off) {
    voice_.reset();
    reached_ = choice;
    return;
  }
  // A choice that could not be reached leaves no voice, so the next announcement tries again and
  // reports its own failure.
  if ((!voice_ || !(choice == reached_)) && !Reach(choice, announcement)) return;
  voice_->Say(std::move(announcement), notBefore);
}

bool AnnouncementOutput::Reach(const SpeechChoice& choice,
                               const speech::Announcement& announcement) {
  voice_.reset();  // the voice of the old choice says nothing more
  reached_ = choice;
  if (choice.output == SpeechOutput::SystemVoice) {
    voice_ = speech::MakeSystemVoice(ReportFrom(choice.output));
    return true;
  }
  bool isNumber = false;
  const uint port = choice.bouyomichanPort.trimmed().toUInt(&isNumber);
  // Text such as "abc", 0 and 65536 are refused here, before the cast to 16 bits could turn 65536
  // into 0.
  if (!isNumber || port == 0 || port > UINT16_MAX) {
    outcome_({choice.output, announcement.kind, announcement.topic,
              speech::AnnouncementFate::Failed,
              tr("Bouyomi-chan port %1 is not a port number").arg(choice.bouyomichanPort)});
    return false;
  }
  voice_ = std::make_unique<speech::BouyomiChanVoice>(static_cast<std::uint16_t>(port),
                                                      ReportFrom(choice.output));
  return true;
}

speech::DeliveryReport AnnouncementOutput::ReportFrom(SpeechOutput output) {
  // The voice calls this on its own thread; the receiver outlives the voice.
  return [this, output](const speech::AnnouncementReport& report) {
    const SpeechOutcome outcome{output, report.kind, report.topic, report.fate,
                                QString::fromStdString(report.failure)};
    // With receiver_ as the context, Qt discards calls still queued when it is destroyed, so none
    // reaches a destroyed outcome_.
    QMetaObject::invokeMethod(
        &receiver_, [this, outcome] { outcome_(outcome); }, Qt::QueuedConnection);
  };
}

}  // namespace dashwatch::session
