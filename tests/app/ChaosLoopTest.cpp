// The real program for one whole loop of the scripted drive against a simulator that
// misbehaves on purpose (--chaos 7: failed, cut, slow and reshaped answers, co-driver members
// missing or of another kind between readable documents), saying its announcements to
// Bouyomi-chan on loopback: each of the co-driver's warnings of the loop is said once.
#include <chrono>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QProcess>
#include <QTest>

#include "BouyomiChanListener.h"
#include "ChildProcesses.h"

namespace dashwatch::app {
namespace {

using Clock = testsupport::BouyomiChanListener::Clock;

constexpr int kGenerousMs = 20000;

// Watched until this far into the drive: past the loop's last warning (200 s) and the next
// loop's first limit (250 s), well before the next loop's first warning (287 s), so that
// answers that fail for a few seconds in a row delay nothing out of the window.
constexpr double kWatchedSeconds = 262.0;

// The co-driver's warnings of one loop, in the order they fall due (seconds into the drive,
// as tools/telemetry-sim/TripScript.h lays them out), by the start of their English text.
struct Due {
  const char* what;
  const char* text;
  double at;
};
const Due kWarnings[] = {
    {"rest stop within 30 min", "Rest stop in ", 47.4},
    {"low fuel", "Low fuel", 104.2},
    {"rest stop due", "Time for a rest stop", 142.1},
    {"fuel short of the destination", "Fuel for ", 158.6},
    {"delivery late", "Delivery late by ", 200.1},
};
// The limit changes up to kWatchedSeconds: 60, 40, 80, ended, 90, 70, 80, 50, 30, ended
// at the loop's end, 60 in the next loop.
constexpr int kLimitsDue = 11;

bool StartsWith(const std::string& text, const char* start) {
  return text.rfind(start, 0) == 0;
}

struct Heard {
  std::map<std::string, int> warnings;  // by what, for each of kWarnings
  int limits = 0;
  std::vector<std::string> others;
  std::string timeline;  // every text with its second into the drive

  int WarningsSaid() const {
    int said = 0;
    for (const auto& [what, count] : warnings) said += count;
    return said;
  }
};

Heard Sort(const std::vector<testsupport::BouyomiChanListener::Heard>& texts,
           Clock::time_point driveStart) {
  Heard heard;
  for (const Due& due : kWarnings) heard.warnings[due.what] = 0;
  std::ostringstream timeline;
  for (const auto& text : texts) {
    timeline << "  " << std::chrono::duration<double>(text.at - driveStart).count() << " s  "
             << text.text << '\n';
    const Due* warning = nullptr;
    for (const Due& due : kWarnings) {
      if (StartsWith(text.text, due.text)) warning = &due;
    }
    if (warning) {
      ++heard.warnings[warning->what];
    } else if (StartsWith(text.text, "Speed limit ")) {
      ++heard.limits;
    } else {
      heard.others.push_back(text.text);
    }
  }
  heard.timeline = timeline.str();
  return heard;
}

TEST(ChaosLoop, EachWarningOfTheLoopIsSaidOnce) {
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  testsupport::BouyomiChanListener listener;
  QProcess simulator;
  const QString port =
      test::StartSimulator(simulator, {QStringLiteral("--chaos"), QStringLiteral("7")});
  // The drive starts as the simulator starts answering, just after it says where.
  const Clock::time_point driveStart = Clock::now();
  ASSERT_FALSE(port.isEmpty()) << "the simulator did not say where it listens";

  test::ProgramCopy program;
  program.WriteSettings("[Option]\r\nAdress=http://127.0.0.1\r\nPort=" + port.toUtf8() +
                        "\r\nBouyomichan=1\r\nBouyomichanPort=" +
                        QByteArray::number(listener.Port()) + "\r\nLanguage=en\r\n");
  QProcessEnvironment environment = display.Environment();
  environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  program.Start(environment);
  const QString window = display.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
  ASSERT_FALSE(window.isEmpty()) << program.Output().toStdString();
  display.Click(window, 8 + 75 / 2, 108 + 22 / 2);  // Start
  ASSERT_FALSE(display.WaitForWindow(QStringLiteral("Dashwatch - Active"), kGenerousMs).isEmpty());

  const auto watched = std::chrono::duration<double>(kWatchedSeconds);
  while (Clock::now() - driveStart < watched) QTest::qWait(500);
  // Still polling: no answer of the chaos halts it.
  EXPECT_FALSE(display.WaitForWindow(QStringLiteral("Dashwatch - Active"), 1000).isEmpty());
  const Heard heard = Sort(listener.Texts(), driveStart);
  display.Close(window);
  EXPECT_EQ(program.WaitForExit(kGenerousMs), 0) << program.Output().toStdString();
  simulator.terminate();
  simulator.waitForFinished(kGenerousMs);

  std::cout << "one loop against --chaos 7: co-driver warnings said " << heard.WarningsSaid()
            << ", due " << std::size(kWarnings) << " (";
  for (const Due& due : kWarnings) {
    std::cout << due.what << ' ' << heard.warnings.at(due.what)
              << (&due == &kWarnings[std::size(kWarnings) - 1] ? ")" : ", ");
  }
  std::cout << "; limits said " << heard.limits << ", due " << kLimitsDue << '\n'
            << simulator.readAllStandardOutput().toStdString() << "heard:\n"
            << heard.timeline;
  for (const Due& due : kWarnings) {
    EXPECT_EQ(heard.warnings.at(due.what), 1)
        << due.what << ", due at " << std::setprecision(4) << due.at << " s";
  }
  EXPECT_EQ(heard.others, std::vector<std::string>{});
}

}  // namespace
}  // namespace dashwatch::app
