#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include <QObject>
#include <QString>
#include <QTimer>

#include "AnnouncementOutput.h"
#include "CyclePlan.h"
#include "GamePlugins.h"
#include "LiveSettings.h"
#include "PollLoop.h"
#include "ShownReadouts.h"
#include "games/SteamLibraries.h"
#include "sound/AlarmSound.h"
#include "sound/AudioOutput.h"
#include "sound/CueBufferProblem.h"
#include "sound/CuePlayer.h"
#include "sound/SoundFiles.h"
#include "telemetry/ConnectionState.h"
#include "telemetry/FetchFailure.h"
#include "texts/Translations.h"

namespace dashwatch::session {

// What status panel 0 says after a cycle: whether the server answered and, when not, why,
// with the URL asked.
struct ConnectionReport {
  telemetry::ConnectionState state = telemetry::ConnectionState::NotFound;
  telemetry::FetchFailure failure;
  std::string url;

  bool operator==(const ConnectionReport&) const = default;
};

// The running dashboard without its window: the poll loop, the audio, the cue player, the
// alarm and the voice, the driving cues' state, and the texts on show. Each cycle reads the
// fetched body into one value, plans the cues from it and carries the plan out; what the
// window shows comes out of the signals, as values. Start, Stop and the sound and voice
// tests come in from the window, which reaches no subsystem but through this.
class DashboardSession final : public QObject, public PollLoop::Cycle {
  Q_OBJECT

 public:
  // Allocates the cue buffer of the settings' size and opens the alarm from `sounds`; the
  // games with Dashwatch's plugin are looked for in the `steam` libraries, and `carried` is the
  // plugin that the preferences install. Throws
  // CueBufferAllocationFailed when the buffer cannot be had.
  DashboardSession(LiveSettings& settings, texts::Translations& translations,
                   sound::SoundFiles sounds, games::SteamPlaces steam = {},
                   plugininstall::CarriedPlugins carried = {}, QObject* parent = nullptr);
  ~DashboardSession() override;
  DashboardSession(const DashboardSession&) = delete;
  DashboardSession& operator=(const DashboardSession&) = delete;

  // Polls the server the settings name, each cycle with the settings then in force.
  void Start();
  // Stops polling and abandons a request in flight; the alarm falls silent, the connection
  // state, fuel, odometer and the co-driver's game panel are emptied.
  void Stop();
  bool Polling() const { return polling_; }

  // The sound test: cue 1, then 2, 1, 2, ... at the volume set now.
  void PlaySoundTest();
  // Says a limit of 80 km/h in the units chosen, with the voice chosen now.
  void SayVoiceTest();

  // Saves the settings (also done by ShutDown). Throws settings::SettingsError.
  void SaveSettings();
  // Stops polling, saves the settings, releases the cue buffer, closes the alarm. Throws
  // settings::SettingsError when the save fails; the later steps are then skipped. Runs
  // once; a second call does nothing.
  void ShutDown();

  LiveSettings& Settings() const { return settings_; }
  // The games on this computer and Dashwatch's plugin in them.
  GamePlugins& Games() { return gamePlugins_; }
  const CyclePlanner& Planner() const { return planner_; }
  const sound::CuePlayer& Cues() const { return cuePlayer_; }
  const sound::AudioOutput& Audio() const { return audioOutput_; }
  const PollLoop& Polls() const { return *pollLoop_; }
  std::int32_t CueBufferSize() const { return cueBufferSize_; }

  // PollLoop::Cycle: the URL and the rest of a cycle, from the poll loop (and from tests,
  // with a body of their own).
  std::string TelemetryUrl() override;
  void EndCycle(const std::string& body, const telemetry::FetchFailure& failure,
                const std::string& url) override;
  void Halted(std::exception_ptr error) override;

 signals:
  void pollingChanged(bool polling);
  // Texts in the units chosen, in the order made; after a change of units, those made anew.
  void readoutsChanged(const session::ReadoutDisplays& readouts);
  void connectionReported(const session::ConnectionReport& report);
  void gradientChanged(cues::Gradient gradient);
  // The co-driver's readings of a cycle that read a document; nothing for one that did not.
  void tripChanged(const std::optional<telemetry::TripReadings>& trip);
  // Stop emptied the connection state, the fuel, the odometer and the game's panel.
  void statusEmptied();
  // A cycle found no server on this machine while a game has Dashwatch's plugin: the game is
  // not running (rather than something being wrong).
  void gameNotRunning();
  // Before the cue plays: tell the user now; the cue then plays unscaled.
  void cueBufferProblem(sound::CueBufferProblem problem);
  // Why the voice could not say something, in one line; empty once it says one.
  void voiceReported(session::SpeechOutput output, const QString& failure);
  // An error left the session's own work, for the error box: a poll cycle, which leaves
  // polling halted until Stop and Start, or one of its timers.
  void errorEscaped(std::exception_ptr error);
  // The translations of a new language are installed.
  void languageChanged();

 private:
  // Runs the work of one of the session's timers; an error goes to errorEscaped.
  template <typename Work>
  void Guarded(Work&& work) noexcept;

  // The texts in the cycle's order: the truck's, the road's word, the limit's.
  void ShowReadings(const telemetry::CycleReading& reading, const CyclePlan& plan);
  void CarryOut(const CyclePlan& plan, const telemetry::CycleReading& reading);
  // Plays the cue and gives its length, telling of a buffer problem before it plays.
  std::chrono::milliseconds PlayCue(sound::CueKind kind, int volume);
  void Command(cues::AlarmCommand command);
  // Closes the audio device once nothing sounds, asking again until then.
  void ReleaseAudioWhenSilent();
  // Restarts the wait for the next document, or silences the alarm once it has run out.
  void NoteDocumentRead(bool read);
  void OnNoDocumentForAWhile();
  void OnSettingsChanged(const settings::SettingsValues& now,
                         const settings::SettingsValues& before);
  void UseLanguage(const std::string& chosen);

  // Speech (DashboardSessionSpeech.cpp).
  void AnnounceLimit(cues::LimitAnnouncement announcement, std::chrono::milliseconds after);
  void SayWarnings(const std::vector<cues::CoDriverWarning>& warnings);
  void Say(const QString& text, std::chrono::milliseconds after,
           speech::AnnouncementKind kind = speech::AnnouncementKind::Limit, int topic = 0);
  SpeechChoice ChosenSpeech() const;
  bool SaidBySystemVoice() const { return ChosenSpeech().output == SpeechOutput::SystemVoice; }
  bool MilesChosen() const;
  void OnSpeechOutcome(const SpeechOutcome& outcome);

  LiveSettings& settings_;
  texts::Translations& translations_;
  sound::SoundFiles sounds_;
  GamePlugins gamePlugins_;
  // Whether a refused connection means that the game is not running; told at each look at
  // the games (each Start among them).
  bool gameServesThisMachine_ = false;
  sound::AudioOutput audioOutput_;
  sound::CuePlayer cuePlayer_{audioOutput_, sounds_};
  sound::AlarmSound alarmSound_{audioOutput_};
  std::int32_t cueBufferSize_ = 0;
  CyclePlanner planner_;
  ShownReadouts shown_;
  bool polling_ = false;
  bool shutDown_ = false;
  // Restarted by every cycle that reads a document; when it runs out, nothing says any more
  // that the truck is over speed, and the alarm falls silent.
  QTimer noDocumentTimer_;
  bool noDocumentOverdue_ = false;  // it ran out while a request was underway
  QTimer audioReleaseTimer_;
  AnnouncementOutput announcements_{
      [this](const SpeechOutcome& outcome) { OnSpeechOutcome(outcome); }};
  PollLoop* pollLoop_ = nullptr;  // owned by Qt's parent chain
};

}  // namespace dashwatch::session
