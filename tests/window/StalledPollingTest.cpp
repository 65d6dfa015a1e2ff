// Cycles that stall: a conversion error's box, a box a cycle raises, a request the server
// holds, a name look-up that takes seconds. None starts a second cycle or holds the window.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include "SlowResolver.h"
#include "WindowHarness.h"
#include "window/ErrorBox.h"

namespace dashwatch::window {
namespace {

using test::Caption;
using test::kWorkedExample;
using test::WindowTest;

TEST_F(WindowTest, EscapedConversionErrorHaltsPollingUntilStopAndStart) {
  KeepBoxesOpenForASecond();
  server_.Serve(200, R"({"truck":{"speed":"87"}})");
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return !boxesOpen_.empty(); }));
  EXPECT_FALSE(boxesOpen_[0].requestInFlight);
  EXPECT_EQ(boxesOpen_[0].requestsArrived, 0);

  ASSERT_EQ(boxes_.size(), 1U);
  EXPECT_EQ(boxes_[0].text, "'\"87\"' は浮動小数点数ではありません.");
  EXPECT_EQ(boxes_[0].caption,
            ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
  EXPECT_EQ(boxes_[0].icon, QMessageBox::Critical);
  EXPECT_FALSE(Polling());
  EXPECT_TRUE(Session().Polling());
  EXPECT_EQ(Caption(Find("Button1")), "停止");
  EXPECT_EQ(form_->windowTitle(), "Dashwatch - Active");
  EXPECT_EQ(Panel(0), "Server Connected");

  // Halted: no cycle runs, even once the server sends a good document again.
  server_.Serve(200, kWorkedExample);
  const int requests = server_.Requests();
  QTest::qWait(1000);
  EXPECT_EQ(server_.Requests(), requests);

  Click("Button1");  // Stop while the look-up runs
  EXPECT_FALSE(Session().Polling());
  Click("Button1");  // Start
  ASSERT_TRUE(WaitFor([&] { return Text("Speed") == " 87"; }));
  EXPECT_TRUE(Polling());
  EXPECT_EQ(boxes_.size(), 1U);
}

// A box that a cycle raises runs an event loop of its own; the timer is off then, so no
// second cycle starts inside the first.
TEST_F(WindowTest, NoCycleStartsWhileACycleShowsABox) {
  const QString previousDirectory = QDir::currentPath();
  QDir::setCurrent(dir_.path());
  ASSERT_TRUE(QDir().mkpath("data"));
  std::ofstream("data/se2.wav", std::ios::binary) << std::string(200, 'x');  // > the buffer
  KeepBoxesOpenForASecond();
  server_.Serve(200, kWorkedExample);
  OpenPolling("SEVolume=50\nSEBufferSize=100\n");
  Click("Button1");
  const bool shown = WaitFor([&] { return !boxesOpen_.empty(); });
  QDir::setCurrent(previousDirectory);

  ASSERT_TRUE(shown);
  EXPECT_EQ(boxes_[0].caption, "エラー");  // the size message of the first cycle's cue
  EXPECT_FALSE(boxesOpen_[0].requestInFlight);
  EXPECT_EQ(boxesOpen_[0].requestsArrived, 0);
  EXPECT_TRUE(WaitFor([&] { return server_.Requests() >= 2; })) << "polling went on after it";
}

// A server that holds the request: the window stays live, and Stop drops the request at
// once. The cue steps run only after the reads, so no readout means no cue either.
TEST_F(WindowTest, StopDuringAHeldRequestAbandonsItAndShowsNothingOfIt) {
  server_.Serve(200, kWorkedExample);
  server_.Hold();
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return server_.Open() == 1; }));
  EXPECT_TRUE(Session().Polls().RequestInFlight());
  EXPECT_FALSE(Polling()) << "the timer runs during a cycle";

  Click("Button1");  // Stop while the look-up runs
  EXPECT_FALSE(Session().Polling());
  EXPECT_FALSE(Session().Polls().RequestInFlight());
  server_.Release();
  QTest::qWait(1000);
  EXPECT_EQ(Panel(0), "");
  EXPECT_EQ(Text("Speed"), " - ");
  EXPECT_EQ(Text("Limit"), " - ");
  EXPECT_EQ(server_.Requests(), 1) << "a later cycle started";
  EXPECT_FALSE(Polling());
}

// As the program runs: closing the window ends the message loop, then the shutdown steps
// run, while the server still holds the request.
TEST_F(WindowTest, ClosingDuringAHeldRequestShutsDownAtOnce) {
  server_.Hold();
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return server_.Open() == 1; }));
  QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
  QTimer stuck;  // should closing not end the loop
  stuck.callOnTimeout([] { QCoreApplication::quit(); });
  stuck.start(10000);
  QCoreApplication::exec();
  ASSERT_TRUE(stuck.isActive()) << "closing the window did not end the message loop";
  form_->ShutDown();

  EXPECT_FALSE(Session().Polls().RequestInFlight());
  EXPECT_EQ(server_.Open(), 1) << "the shutdown waited for the answer";
  EXPECT_NE(ReadSettings().find("\r\nPort=" + std::to_string(server_.Port()) + "\r\n"),
            std::string::npos);
}

// The worst lateness of a 5 ms timer in the window's event loop over the next durationMs.
qint64 WorstTimerLatenessMs(int durationMs) {
  constexpr int kIntervalMs = 5;
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 worst = 0;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.callOnTimeout([&] {
    const qint64 now = clock.elapsed();
    worst = std::max(worst, now - last - kIntervalMs);
    last = now;
  });
  QEventLoop loop;
  QTimer::singleShot(durationMs, &loop, &QEventLoop::quit);
  clock.start();
  tick.start(kIntervalMs);
  loop.exec();
  return worst;
}

// A server name that takes seconds to fail to resolve (a switched-off game PC, an mDNS
// name): the look-up outlives every 1 s connect limit, Stop and closing, and none of them
// waits for it on the window's thread. Generous bounds: waiting took the look-up's 5 s.
TEST_F(WindowTest, SlowNameLookUpNeverHoldsTheWindow) {
#ifndef DASHWATCH_SLOW_RESOLVER
  GTEST_SKIP() << "the slow name service is the Linux test program's own";
#else
  // Waits for the next request and into its look-up, well before its connect limit.
  const auto WaitForAFreshLookUp = [this] {
    ASSERT_TRUE(WaitFor([&] { return !Session().Polls().RequestInFlight(); }));
    ASSERT_TRUE(WaitFor([&] { return Session().Polls().RequestInFlight(); }));
    QTest::qWait(300);
    ASSERT_TRUE(Session().Polls().RequestInFlight());
  };
  WriteSettings("[Option]\nAdress=http://game-pc.slow-name.test\nPort=25555\n");
  Open();
  Click("Button1");
  // Three connect limits and the cycles after them.
  const qint64 worstLatenessMs = WorstTimerLatenessMs(3500);
  EXPECT_EQ(Panel(0), "Server not found");
  EXPECT_LT(worstLatenessMs, 1000);

  WaitForAFreshLookUp();
  QElapsedTimer clock;
  clock.start();
  Click("Button1");  // Stop while the look-up runs
  const qint64 stopMs = clock.elapsed();
  EXPECT_LT(stopMs, 1000);

  Click("Button1");  // Start
  WaitForAFreshLookUp();
  clock.restart();
  form_->close();
  form_->ShutDown();
  const qint64 closeMs = clock.elapsed();
  EXPECT_LT(closeMs, 1000);
  std::cout << "worst lateness " << worstLatenessMs << " ms, Stop " << stopMs << " ms, close "
            << closeMs << " ms with a " << test::kSlowResolveMs << " ms look-up\n";
#endif
}

}  // namespace
}  // namespace dashwatch::window
