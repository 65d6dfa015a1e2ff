#include "DashboardSession.h"

#include <utility>

#include <QLocale>

#include "CueBufferAllocationFailed.h"
#include "sound/FileAccess.h"
#include "telemetry/PollCycle.h"
#include "telemetry/TelemetryFetcher.h"
#include "texts/Languages.h"

namespace dashwatch::session {

namespace {

constexpr int kAlarmSoundNumber = 1;
// How often a device still sounding is looked at again, when no poll cycle does it.
constexpr std::chrono::milliseconds kAudioReleaseRetry{200};

sound::CueKind SoundOf(cues::LimitCue cue) {
  return cue == cues::LimitCue::StartOrDrop ? sound::CueKind::LimitStartsOrDrops
                                            : sound::CueKind::LimitRisesOrEnds;
}

}  // namespace

DashboardSession::DashboardSession(LiveSettings& settings, texts::Translations& translations,
                                   sound::SoundFiles sounds, games::SteamPlaces steam,
                                   plugininstall::CarriedPlugins carried, QObject* parent)
    : QObject(parent),
      settings_(settings),
      translations_(translations),
      sounds_(std::move(sounds)),
      gamePlugins_(settings, std::move(steam), std::move(carried)),
      cueBufferSize_(settings.Values().SEBufferSize) {
  // A language not on offer counts as automatic and is not written back.
  settings::SettingsValues values = settings_.Values();
  values.Language =
      texts::KnownLanguageOrAutomatic(QString::fromStdString(values.Language)).toStdString();
  settings_.Change(values);
  UseLanguage(values.Language);
  pollLoop_ = new PollLoop(*this, this);
  noDocumentTimer_.setSingleShot(true);
  noDocumentTimer_.setInterval(cues::OverSpeedAlarm::kSilentAfterNoDocument);
  connect(&noDocumentTimer_, &QTimer::timeout, this,
          [this] { Guarded([this] { OnNoDocumentForAWhile(); }); });
  connect(&settings_, &LiveSettings::changed, this, &DashboardSession::OnSettingsChanged);
  // Each look at the games, at Start or after an install or a removal while polling, tells
  // anew whether a refused connection means that the game is not running.
  connect(&gamePlugins_, &GamePlugins::gamesChanged, this, [this] {
    gameServesThisMachine_ =
        AddressIsThisMachine(settings_.Values().Adress) && gamePlugins_.OursInstalled();
  });
  audioReleaseTimer_.setSingleShot(true);
  audioReleaseTimer_.setInterval(kAudioReleaseRetry);
  connect(&audioReleaseTimer_, &QTimer::timeout, this,
          [this] { Guarded([this] { ReleaseAudioWhenSilent(); }); });
  if (!cuePlayer_.AllocateCueBuffer(cueBufferSize_)) throw CueBufferAllocationFailed();
  alarmSound_.Open();
  // Looked up like the cue files: under the current directory, then the installed copy.
  alarmSound_.Load(sound::SdlFileName(sounds_.Locate("se3.wav")), kAlarmSoundNumber);
  // The games and their plugins at start-up, for the note of a plugin that is older.
  gamePlugins_.Refresh();
}

DashboardSession::~DashboardSession() = default;

template <typename Work>
void DashboardSession::Guarded(Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
  } catch (...) {
    emit errorEscaped(std::current_exception());
  }
}

void DashboardSession::Start() {
  // The plugins as they are now: the user may have installed one since the last look.
  gamePlugins_.Refresh();
  polling_ = true;
  pollLoop_->Start();
  emit pollingChanged(true);
}

std::string DashboardSession::TelemetryUrl() {
  return telemetry::BuildTelemetryUrl(settings_.Values().Adress, settings_.Values().Port);
}

void DashboardSession::Stop() {
  pollLoop_->Stop();
  polling_ = false;
  // Nothing tells any more whether the truck is over speed.
  noDocumentTimer_.stop();
  noDocumentOverdue_ = false;
  Command(planner_.AbandonEpisode());
  for (const auto emptied : {telemetry::Readout::ConnectionStatus, telemetry::Readout::Fuel,
                             telemetry::Readout::Odometer}) {
    shown_.Forget(emptied);
  }
  emit pollingChanged(false);
  emit statusEmptied();
}

void DashboardSession::PlaySoundTest() {
  PlayCue(cuePlayer_.NextTestCue(), settings_.Values().SEVolume);
  ReleaseAudioWhenSilent();
}

void DashboardSession::SaveSettings() {
  settings_.Save();
}

void DashboardSession::ShutDown() {
  // Once only: the end of a Windows session runs it before the message loop is over.
  if (shutDown_) return;
  shutDown_ = true;
  // No poll may come any more, nor the answer of one in flight: a box shown during the
  // save runs a loop of its own, which would otherwise go on delivering them.
  pollLoop_->Stop();
  polling_ = false;
  SaveSettings();
  cuePlayer_.ReleaseCueBuffer();
  alarmSound_.Close();
}

void DashboardSession::EndCycle(const std::string& body, const telemetry::FetchFailure& failure,
                                const std::string& url) {
  const telemetry::CycleReading reading = telemetry::ReadFetchedBody(body);
  emit connectionReported({reading.connection, failure, url});
  const settings::SettingsValues& chosen = settings_.Values();
  const CyclePlan plan = planner_.Plan(reading, {chosen.SpeedOver, CoDriverChoicesOf(chosen)});
  ShowReadings(reading, plan);
  CarryOut(plan, reading);
  ReleaseAudioWhenSilent();
  // A document that halts polling says nothing more.
  NoteDocumentRead(reading.documentRead && !reading.conversionError);
  if (reading.conversionError) throw *reading.conversionError;
  // No document this cycle: a rest stop counting down or a range would be stale.
  if (!reading.documentRead) emit tripChanged(std::nullopt);
  // Nothing listens on this machine: refused at once, or (Windows retries a refused
  // connection) no connection within the time limit.
  if (gameServesThisMachine_ && (failure.kind == telemetry::FetchFailureKind::ConnectionRefused ||
                                 failure.kind == telemetry::FetchFailureKind::ConnectTimedOut)) {
    emit gameNotRunning();
  }
}

void DashboardSession::Halted(std::exception_ptr error) {
  emit errorEscaped(std::move(error));
}

void DashboardSession::ShowReadings(const telemetry::CycleReading& reading, const CyclePlan& plan) {
  ReadoutDisplays truck;
  ReadoutDisplays navigation;
  for (const telemetry::ReadoutText& text : reading.readouts) {
    (text.readout == telemetry::Readout::Limit ? navigation : truck)
        .push_back(shown_.Keep(text, settings_.Values().Units));
  }
  if (!truck.empty()) emit readoutsChanged(truck);
  if (plan.gradient) emit gradientChanged(*plan.gradient);
  if (!navigation.empty()) emit readoutsChanged(navigation);
}

void DashboardSession::CarryOut(const CyclePlan& plan, const telemetry::CycleReading& reading) {
  std::chrono::milliseconds cueLength{0};
  // When both cues sound in one cycle, the second cuts off the first: its length counts.
  for (const cues::LimitCue cue : plan.limit.cues)
    cueLength = PlayCue(SoundOf(cue), settings_.Values().SEVolume);
  AnnounceLimit(plan.limit.announcement, cueLength);
  Command(plan.alarm);
  if (reading.trip) {
    emit tripChanged(*reading.trip);
    // After this cycle's limit, which the voice says first however long its cue sounds.
    SayWarnings(plan.warnings);
  }
}

std::chrono::milliseconds DashboardSession::PlayCue(sound::CueKind kind, int volume) {
  const sound::CueBufferProblem problem = cuePlayer_.LoadCue(kind, volume);
  if (problem != sound::CueBufferProblem::None) emit cueBufferProblem(problem);
  return cuePlayer_.PlayLoadedCue();
}

void DashboardSession::Command(cues::AlarmCommand command) {
  switch (command) {
    case cues::AlarmCommand::None:
      return;
    case cues::AlarmCommand::Start:
      alarmSound_.PlayLoop(kAlarmSoundNumber);
      return;
    case cues::AlarmCommand::Stop:
      alarmSound_.Stop(kAlarmSoundNumber);
      ReleaseAudioWhenSilent();
      return;
  }
}

void DashboardSession::ReleaseAudioWhenSilent() {
  if (audioOutput_.CloseIfSilent()) {
    audioReleaseTimer_.stop();
  } else if (!audioReleaseTimer_.isActive()) {
    audioReleaseTimer_.start();
  }
}

void DashboardSession::NoteDocumentRead(bool read) {
  const bool overdue = std::exchange(noDocumentOverdue_, false);
  if (read) {
    noDocumentTimer_.start();
  } else if (overdue) {
    Command(planner_.AbandonEpisode());
  }
}

void DashboardSession::OnNoDocumentForAWhile() {
  // A request underway may yet bring a document (a slow server): its cycle decides.
  if (pollLoop_->RequestInFlight()) {
    noDocumentOverdue_ = true;
    return;
  }
  Command(planner_.AbandonEpisode());
}

void DashboardSession::OnSettingsChanged(const settings::SettingsValues& now,
                                         const settings::SettingsValues& before) {
  if (before.SpeedOver && !now.SpeedOver) Command(cues::OverSpeedAlarm::SilenceAlarm());
  if (now.Language != before.Language) UseLanguage(now.Language);
  if (now.Units != before.Units) {
    const ReadoutDisplays displays = shown_.InUnits(now.Units);
    if (!displays.empty()) emit readoutsChanged(displays);
  }
}

void DashboardSession::UseLanguage(const std::string& chosen) {
  // Installing the translations posts every window a LanguageChange; the signal lets a
  // view change its texts before the next event already.
  translations_.Use(
      texts::ChooseLanguage(QLocale::system().uiLanguages(), QString::fromStdString(chosen)));
  emit languageChanged();
}

}  // namespace dashwatch::session
