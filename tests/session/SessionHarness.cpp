/*
 * Runs a real DashboardSession against a scripted HTTP server and turns its signals into a log of
 * plain strings that tests can compare. A test gives DocumentServer a body, starts the session and
 * then waits; the session fetches, and its signals append to the record. Everything on the
 * session's side moves only while an event loop runs, so the waiting functions spin one in short
 * steps and look at the record in between. The harness changes the process's current directory for
 * its lifetime, so relative paths such as data/ lead into its temporary directory.
 */
#include "SessionHarness.h"

#include <cstdint>
#include <fstream>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "RecordingViews.h"
#include "WavImage.h"
#include "telemetry/ConnectionState.h"

namespace dashwatch::session::test {

namespace {

const char* GradientName(cues::Gradient gradient) {
  switch (gradient) {
    case cues::Gradient::Downhill:
      return "Downhill";
    case cues::Gradient::Uphill:
      return "Uphill";
    case cues::Gradient::Flat:
      return "Flat";
  }
  // Reached by a value that no case names. Without a default label, compilers can still warn when
  // an enumerator is left out above.
  return "?";
}

// An exception_ptr can't be read directly, so the error is thrown again and caught by type. The
// pointer must not be null.
std::string Message(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "?";
  }
}

}  // namespace

// The handler runs on the HTTP server's threads while tests call Serve on theirs, hence the lock.
// server_ is the last member declared, so the mutex, body and status exist before it can answer
// and outlive it.
DocumentServer::DocumentServer()
    : server_([this](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        response.status = status_;
        response.set_content(body_, "application/json");
      }) {}

// Body and status change under one lock, so no answer mixes an old body with a new status.
void DocumentServer::Serve(std::string body, int status) {
  const std::lock_guard lock(mutex_);
  body_ = std::move(body);
  status_ = status;
}

// The order matters: the old directory is remembered before it is left, data/ exists before the
// session is built, and the signals are connected before a test can call Start.
SessionHarness::SessionHarness(settings::SettingsValues values, games::SteamPlaces steam,
                               plugininstall::CarriedPlugins carried)
    : settings_(values) {
  previousDirectory_ = QDir::currentPath();
  QDir::setCurrent(dir_.path());
  QDir().mkpath(QStringLiteral("data"));
  session_.emplace(settings_, translations_, sound::SoundFiles(), std::move(steam),
                   std::move(carried));
  RecordSignals();
}

SessionHarness::~SessionHarness() {
  // The session goes first, while the record its signals write to is still alive; by member order
  // alone the record would be destroyed before it.
  session_.reset();
  QDir::setCurrent(previousDirectory_);
}

void SessionHarness::RecordSignals() {
  DashboardSession* session = &*session_;
  auto& log = record_.log;
  QObject::connect(session, &DashboardSession::readoutsChanged, [&log](const auto& readouts) {
    for (const ReadoutDisplay& readout : readouts) {
      log.push_back(std::string(telemetry::testing::ReadoutName(readout.readout)) + "=" +
                    readout.text);
    }
  });
  // This report opens a cycle, so the count rises before the cycle's other entries are logged. Any
  // state other than Connected is logged as NotFound.
  QObject::connect(session, &DashboardSession::connectionReported,
                   [this](const ConnectionReport& report) {
                     ++record_.cycles;
                     record_.log.push_back(report.state == telemetry::ConnectionState::Connected
                                               ? "connection Connected"
                                               : "connection NotFound");
                   });
  QObject::connect(session, &DashboardSession::gradientChanged, [&log](cues::Gradient gradient) {
    log.push_back(std::string("gradient ") + GradientName(gradient));
  });
  QObject::connect(session, &DashboardSession::tripChanged,
                   [&log](const auto& trip) { log.push_back(trip ? "trip" : "no trip"); });
  QObject::connect(session, &DashboardSession::statusEmptied, [&log] { log.push_back("emptied"); });
  QObject::connect(session, &DashboardSession::gameNotRunning,
                   [&log] { log.push_back("game not running"); });
  QObject::connect(session, &DashboardSession::cueBufferProblem,
                   [&log](sound::CueBufferProblem) { log.push_back("cue problem"); });
  QObject::connect(session, &DashboardSession::voiceReported,
                   [&log](SpeechOutput, const QString& failure) {
                     log.push_back("voice " + failure.toStdString());
                   });
  QObject::connect(session, &DashboardSession::errorEscaped, [this](std::exception_ptr error) {
    record_.log.push_back("halted " + Message(error));
    record_.halted = error;
  });
}

std::vector<std::string> SessionHarness::Logged(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& entry : record_.log) {
    if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
  }
  return found;
}

// The condition is tested before the clock, so one that already holds returns true without running
// the loop, and one met during the last pause still counts.
bool SessionHarness::WaitFor(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.hasExpired(limit.count())) return false;
    Pause(5);
  }
  return true;
}

// A plain sleep would block the thread whose event loop the session needs for its timers and
// signals.
void SessionHarness::Pause(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// Counts from the moment of the call: with 3 cycles recorded, 2 more means waiting for 5.
bool SessionHarness::WaitForCycles(int more) {
  const int until = record_.cycles + more;
  return WaitFor([&] { return record_.cycles >= until; });
}

// Every sample has the same value; only the length matters. The temporary stream closes at the end
// of its statement, so the file is complete on return.
void SessionHarness::WriteSound(const std::string& name, std::chrono::milliseconds length) {
  constexpr int kSampleRate = 44100;
  const std::vector<std::int16_t> samples(
      static_cast<std::size_t>(kSampleRate * length.count() / 1000), 1000);
  const std::vector<std::uint8_t> image = wavgen::MakeWavImage(samples, kSampleRate);
  std::ofstream("data/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()),
             static_cast<std::streamsize>(image.size()));
}

// std::to_string writes six decimals, so a limit of 90 appears as 90.000000. The other values are
// fixed text, which tests may search for and replace.
std::string Document(double limit, double height, double speed) {
  return "{\"truck\":{\"speed\":" + std::to_string(speed) +
         R"(,"cruiseControlSpeed":80.0,"odometer":123456.78,"displayedGear":11,)"
         R"("engineRpm":1432.9,"fuel":432.6,"fuelCapacity":1400.0,"placement":{"x":1,"y":)" +
         std::to_string(height) + R"(,"z":2}},"navigation":{"speedLimit":)" +
         std::to_string(limit) + "}}";
}

}  // namespace dashwatch::session::test
