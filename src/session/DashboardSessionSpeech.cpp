// The session's spoken words: the limit after its cue, the co-driver's warnings, the voice
// test, and what the voice reports back.
#include "DashboardSession.h"
#include "texts/SpokenTexts.h"
#include "texts/Utf8Text.h"

namespace dashwatch::session {

namespace {

// The topic that names a co-driver warning in the voice's reports; 0 is none.
int TopicOfWarning(cues::CoDriverWarningKind kind) {
  return 1 + static_cast<int>(kind);
}
cues::CoDriverWarningKind WarningOfTopic(int topic) {
  return static_cast<cues::CoDriverWarningKind>(topic - 1);
}

}  // namespace

void DashboardSession::SayVoiceTest() {
  // A limit of 80 km/h, as the window would show it.
  const telemetry::ReadoutText limit{telemetry::Readout::Limit, " 80",
                                     telemetry::MetricMeasure{80}};
  Say(texts::SpokenTexts::NewLimit(
          texts::FromUtf8(ShownReadouts::InUnits(limit, settings_.Values().Units)).trimmed(),
          MilesChosen(), SaidBySystemVoice()),
      {});
}

void DashboardSession::AnnounceLimit(cues::LimitAnnouncement announcement,
                                     std::chrono::milliseconds after) {
  switch (announcement) {
    case cues::LimitAnnouncement::None:
      return;
    case cues::LimitAnnouncement::NewLimit:
      // The number the Limit readout shows now, in the units chosen.
      Say(texts::SpokenTexts::NewLimit(
              texts::FromUtf8(shown_.InUnits(telemetry::Readout::Limit, settings_.Values().Units))
                  .trimmed(),
              MilesChosen(), SaidBySystemVoice()),
          after);
      return;
    case cues::LimitAnnouncement::LimitEnded:
      Say(texts::SpokenTexts::LimitEnded(SaidBySystemVoice()), after);
      return;
  }
}

void DashboardSession::SayWarnings(const std::vector<cues::CoDriverWarning>& warnings) {
  for (const cues::CoDriverWarning& warning : warnings) {
    Say(texts::SpokenTexts::CoDriverWarning(warning, MilesChosen(), SaidBySystemVoice()), {},
        speech::AnnouncementKind::Advice, TopicOfWarning(warning.kind));
  }
}

void DashboardSession::Say(const QString& text, std::chrono::milliseconds after,
                           speech::AnnouncementKind kind, int topic) {
  const SpeechChoice choice = ChosenSpeech();
  if (choice.output == SpeechOutput::Off) return;
  // Speech services take tags such as "pt-BR".
  const QString language = QString(translations_.Language()).replace(u'_', u'-');
  announcements_.Say(choice, {text.toStdString(), language.toStdString(), kind, topic},
                     speech::Clock::now() + after);
}

SpeechChoice DashboardSession::ChosenSpeech() const {
  const settings::SettingsValues& panel = settings_.Values();
  // Bouyomi-chan is the one the user set up on purpose.
  if (panel.Bouyomichan) {
    return {SpeechOutput::BouyomiChan, QString::fromStdString(panel.BouyomichanPort)};
  }
  if (settings_.Values().SystemVoice) return {SpeechOutput::SystemVoice, {}};
  return {};
}

bool DashboardSession::MilesChosen() const {
  return settings_.Values().Units != settings::UnitSystem::Metric;
}

void DashboardSession::OnSpeechOutcome(const SpeechOutcome& outcome) {
  // A warning not said (the voice away, or too slow to say it in time) is said again once the
  // voice can, if it still holds then.
  if (outcome.fate != speech::AnnouncementFate::Said && outcome.topic > 0) {
    planner_.ForgetWarning(WarningOfTopic(outcome.topic));
  }
  // A limit replaced or too late to say is no failure of the voice.
  if (outcome.fate == speech::AnnouncementFate::Dropped) return;
  emit voiceReported(outcome.output, outcome.failure);
}

}  // namespace dashwatch::session
