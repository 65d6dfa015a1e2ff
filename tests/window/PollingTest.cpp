// Polling a telemetry server on loopback: a cycle's readouts, Start and Stop, the interval
// between cycles, and a server that does not answer or is not found.
#include <chrono>

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>

#include "TelemetryServer.h"
#include "WindowHarness.h"
#include "window/FetchFailureTip.h"

namespace dashwatch::window {
namespace {

using test::Caption;
using test::kWorkedExample;
using test::WindowTest;

TEST_F(WindowTest, FullCycleShowsTheWorkedExample) {
  server_.Serve(200, kWorkedExample);
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Text("Limit") == " 90"; }));

  EXPECT_EQ(Panel(0), "Server Connected");
  EXPECT_EQ(Text("Speed"), " 87");
  EXPECT_EQ(Text("CCSpeed"), " 80");
  EXPECT_EQ(Panel(2), "123456.8");
  EXPECT_EQ(Text("Gear"), "11");
  EXPECT_EQ(Text("rpm"), "1432 rpm");
  EXPECT_EQ(Panel(1), "  432 /  1400");
  EXPECT_EQ(Text("Road"), "上り坂");  // the first judgement: 56.12 above 0
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(WindowTest, StartAndStopSwitchCaptionsTagTimerAndPanels) {
  server_.Serve(200, kWorkedExample);
  OpenPolling();
  Click("Button1");
  EXPECT_EQ(form_->windowTitle(), "Dashwatch - Active");
  EXPECT_EQ(Caption(Find("Button1")), "停止");
  EXPECT_TRUE(Session().Polling());
  EXPECT_TRUE(Polling());
  EXPECT_FALSE(Find("SpeedButton1")->isEnabled());
  // Greyed, the toggle says what to do when hovered, in the window's language.
  EXPECT_EQ(Find("SpeedButton1")->toolTip(), "設定を開くには、先に「停止」を押してください");
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server Connected" && Text("Limit") == " 90"; }));
  Find<QLabel>("StatusPanel4")->setText("kept");

  Click("Button1");
  EXPECT_EQ(form_->windowTitle(), "Dashwatch");
  EXPECT_EQ(Caption(Find("Button1")), "開始");
  EXPECT_FALSE(Session().Polling());
  EXPECT_FALSE(Polling());
  EXPECT_TRUE(Find("SpeedButton1")->isEnabled());
  EXPECT_EQ(Find("SpeedButton1")->toolTip(), "設定画面のオン･オフ");
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(Panel(i), "") << i;
  }
  EXPECT_EQ(Panel(4), "kept");
  // The readout labels keep their texts until the next cycle writes them.
  EXPECT_EQ(Text("Speed"), " 87");
  EXPECT_EQ(Text("Limit"), " 90");
  EXPECT_EQ(Text("Gear"), "11");
}

// Each cycle starts one interval after the previous one ended, not after it began: with a
// server that takes 300 ms to answer, requests come at least 300 + 200 ms apart (less the
// timer's allowed earliness).
TEST_F(WindowTest, NextCycleStartsOneIntervalAfterTheLastEnded) {
  using namespace std::chrono_literals;
  server_.Serve(200, kWorkedExample);
  server_.SetDelay(300ms);
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return server_.Arrivals().size() >= 4; }));
  EXPECT_EQ(server_.MostOpen(), 1) << "cycles overlapped";
  const auto arrivals = server_.Arrivals();
  for (std::size_t i = 1; i < arrivals.size(); ++i) {
    EXPECT_GE(arrivals[i] - arrivals[i - 1], 450ms) << "between requests " << i << " and " << i + 1;
  }
}

TEST_F(WindowTest, NoAnswerShowsServerNotFoundAndPollingGoesOn) {
  server_.Serve(200, kWorkedExample);
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Text("Limit") == " 90"; }));

  server_.Serve(500, "");
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server not found"; }));
  EXPECT_EQ(Text("Speed"), " - ");
  EXPECT_EQ(Text("CCSpeed"), " - ");
  EXPECT_EQ(Text("Limit"), " - ");
  EXPECT_EQ(Text("Gear"), "11");
  EXPECT_EQ(Text("rpm"), "1432 rpm");
  EXPECT_EQ(Panel(1), "  432 /  1400");
  EXPECT_EQ(Panel(2), "123456.8");
  EXPECT_TRUE(Polling());

  server_.Serve(200, kWorkedExample);  // back without any action of the user
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server Connected" && Text("Speed") == " 87"; }));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(WindowTest, ServerNotFoundSaysWhyInItsTooltip) {
  server_.Serve(404, "");
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server not found"; }));
  EXPECT_EQ(Tip(), "HTTP ステータス 404: " + TelemetryUrl(server_.Port()));

  server_.Serve(200, kWorkedExample);
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server Connected"; }));
  EXPECT_EQ(Find("StatusPanel0")->toolTip(), "");

  int closedPort = 0;
  {
    const test::TelemetryServer gone;
    closedPort = gone.Port();
  }
  Click("Button1");  // Stop, then another port
  EXPECT_EQ(Find("StatusPanel0")->toolTip(), "");
  Find<QLineEdit>("TMSPort")->setText(QString::number(closedPort));
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server not found"; }));
  EXPECT_EQ(Tip(), "接続を拒否されました: " + TelemetryUrl(closedPort));
}

TEST(FetchFailureTip, IsOneLineOfPlainText) {
  const QString tip = FetchFailureTip({.kind = telemetry::FetchFailureKind::MalformedUrl},
                                      "http://<b>host</b>/\r\nX: 1:80/api/ets2/telemetry");
  EXPECT_EQ(QTextDocumentFragment::fromHtml(tip).toPlainText(),
            "malformed URL: http://<b>host</b>/  X: 1:80/api/ets2/telemetry");
}

}  // namespace
}  // namespace dashwatch::window
