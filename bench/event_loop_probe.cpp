// dashwatch-event-loop-probe: how late the dashboard's event loop runs a timer while the
// window polls a server that accepts connections and never answers (every fetch runs into
// its 2 s limit). The real window on Qt's offscreen platform, in this process; a precise
// 1 ms timer beside it records by how much each tick comes later than asked.
//   dashwatch-event-loop-probe [SECONDS] [--idle] [--announce]
// --idle leaves polling off: the control, for the delays the machine itself causes.
// --announce also has Bouyomi-chan say a limit every 2 s (the voice test), to a port that
// takes connections and never reads.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "RawPort.h"
#include "app/Dashboard.h"
#include "app/ProgramFolders.h"
#include "app/StartUp.h"
#include "window/DashboardWindow.h"

namespace {

constexpr int kProbeIntervalMs = 1;

struct Options {
  int seconds = 60;
  bool idle = false;
  bool announce = false;
};

constexpr int kAnnounceIntervalMs = 2000;

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--idle") == 0) {
      options.idle = true;
    } else if (std::strcmp(argv[i], "--announce") == 0) {
      options.announce = true;
    } else {
      options.seconds = std::max(1, std::atoi(argv[i]));
    }
  }
  return options;
}

void PrintLateness(std::vector<double> lateMs, const Options& options) {
  std::sort(lateMs.begin(), lateMs.end());
  const auto over16 = lateMs.end() - std::upper_bound(lateMs.begin(), lateMs.end(), 16.0);
  std::printf(
      "%s%s, %d s: ticks %zu, lateness median_ms %.3f p99_ms %.3f worst_ms %.3f over_16_ms %td\n",
      options.idle ? "idle (not polling)" : "polling a server that never answers",
      options.announce ? ", announcing every 2 s to a listener that never reads" : "",
      options.seconds, lateMs.size(), lateMs[lateMs.size() / 2], lateMs[lateMs.size() * 99 / 100],
      lateMs.back(), over16);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  dashwatch::app::PrepareApplicationAttributes();
  QApplication application(argc, argv);
  dashwatch::app::PrepareApplication();

  const dashwatch::testsupport::RawPort silent(true);
  const dashwatch::testsupport::RawPort deaf(true);
  QTemporaryDir directory;
  std::ofstream(directory.filePath(QStringLiteral("Dashwatch.ini")).toStdString())
      << "[Option]\nAdress=http://127.0.0.1\nPort=" << silent.Port() << "\n"
      << (options.announce ? "Bouyomichan=1\nBouyomichanPort=" + deaf.Port() + "\n" : "");
  dashwatch::app::Dashboard dashboard(
      std::filesystem::path(directory.filePath(QStringLiteral("Dashwatch.ini")).toStdU16String()),
      dashwatch::app::PlacesOfThisCopy());
  dashwatch::window::DashboardWindow& window = dashboard.Window();
  window.show();
  if (!options.idle) window.findChild<QPushButton*>(QStringLiteral("Button1"))->click();

  std::vector<double> lateMs;
  lateMs.reserve(static_cast<std::size_t>(options.seconds) * 1000);
  QElapsedTimer clock;
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  probe.setInterval(kProbeIntervalMs);
  qint64 last = 0;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    lateMs.push_back(std::max(0.0, (now - last) / 1e6 - kProbeIntervalMs));
    last = now;
  });
  QTimer announcer;
  if (options.announce) {
    auto* voiceTest = window.findChild<QPushButton*>(QStringLiteral("VoiceTest"));
    QObject::connect(&announcer, &QTimer::timeout, voiceTest, &QPushButton::click);
    announcer.start(kAnnounceIntervalMs);
  }
  QTimer::singleShot(options.seconds * 1000, &application, &QCoreApplication::quit);
  clock.start();
  probe.start();
  QApplication::exec();
  window.ShutDown();
  PrintLateness(std::move(lateMs), options);
  return 0;
}
