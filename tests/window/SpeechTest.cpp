// The window says each new speed limit after its cue: through Bouyomi-chan, played by a
// listener on loopback, and through the system's voice, played by an SSIP stand-in behind
// the real libspeechd. The window polls a telemetry server on loopback and plays cues of a
// known length from data/ under a temporary current directory.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "BouyomiChanListener.h"
#include "RawPort.h"
#include "TripDocument.h"
#include "WindowHarness.h"
#ifndef _WIN32
#include "SsipStandIn.h"
#endif

namespace dashwatch::window {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kCueLength = 600ms;
constexpr int kSampleRate = 44100;

using test::SteadyDocument;
using testsupport::BouyomiChanListener;

// The texts heard, in the order they came.
std::vector<std::string> Said(BouyomiChanListener& listener) {
  std::vector<std::string> texts;
  for (const auto& heard : listener.Texts()) texts.push_back(heard.text);
  return texts;
}

class SpeechTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    // Both cues silent and of a known length.
    const std::vector<std::int16_t> silence(kSampleRate * kCueLength / 1s, 0);
    const std::filesystem::path data = CueFolder();
    for (const char* cue : {"se1.wav", "se2.wav"}) test::WriteWav(data / cue, silence, kSampleRate);
  }

  // Opens the window with these [Option] lines besides the server's, and starts polling.
  void StartPolling(const std::string& options) {
    OpenPolling(options);
    Click("Button1");
  }
  // When the cycle that shows the limit has run, give or take the poll of the wait.
  Clock::time_point LimitShown(const QString& text) const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Find<QLabel>("Limit")->text() == text; }, 10000));
    return Clock::now();
  }
};

TEST_F(SpeechTest, NewLimitIsSaidThroughBouyomiChanAfterTheCueInTheWindowsUnits) {
  struct Case {
    std::string options;
    QString shown;
    std::vector<std::string> said;
  };
  const std::vector<Case> cases = {
      {"Language=en\nBouyomichan=1\n", " 80", {"Speed limit 80"}},
      {"Language=en\nBouyomichan=1\nUnits=imperial\n", " 50", {"Speed limit 50"}},
      {"Language=ja\nBouyomichan=1\n", " 80", {"制限速度80キロ"}},
      {"Language=en\nBouyomichan=1\nSystemVoice=1\n", " 80", {"Speed limit 80"}},  // both on
      {"Language=en\nBouyomichan=0\n", " 80", {}},  // neither option on: nothing said
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    BouyomiChanListener listener;
    server_.Serve(200, SteadyDocument(50, 80));
    StartPolling(c.options + "BouyomichanPort=" + std::to_string(listener.Port()) + "\n");
    const Clock::time_point shown = LimitShown(c.shown);
    if (c.said.empty()) {
      QTest::qWait(static_cast<int>((kCueLength + 1s) / 1ms));
    } else {
      ASSERT_TRUE(WaitFor([&] { return !listener.Texts().empty(); }));
    }
    const auto heard = listener.Texts();
    std::vector<std::string> texts;
    for (const auto& h : heard) texts.push_back(h.text);
    EXPECT_EQ(texts, c.said);
    // The chime first: the words wait for the cue, give or take the wait's own polling.
    if (!heard.empty()) {
      EXPECT_GE(heard[0].at - shown, kCueLength - 60ms);
    }
    form_.reset();
  }
}

TEST_F(SpeechTest, ChangesAndTheEndAreSaidAsTheyCome) {
  BouyomiChanListener listener;
  server_.Serve(200, SteadyDocument(50, 80));
  StartPolling("Language=en\nBouyomichan=1\nBouyomichanPort=" + std::to_string(listener.Port()) +
               "\n");
  LimitShown(" 80");
  ASSERT_TRUE(WaitFor([&] { return listener.Texts().size() == 1; }));
  server_.Serve(200, SteadyDocument(50, 60));
  LimitShown(" 60");
  ASSERT_TRUE(WaitFor([&] { return listener.Texts().size() == 2; }));
  server_.Serve(200, SteadyDocument(50, 0));
  LimitShown("---");
  ASSERT_TRUE(WaitFor([&] { return listener.Texts().size() == 3; }));
  QTest::qWait(static_cast<int>((kCueLength + 500ms) / 1ms));
  const auto heard = listener.Texts();
  ASSERT_EQ(heard.size(), 3U);
  EXPECT_EQ(heard[0].text, "Speed limit 80");
  EXPECT_EQ(heard[1].text, "Speed limit 60");
  EXPECT_EQ(heard[2].text, "Speed limit ended");
}

// The co-driver speaks after the limit: a limit change and a rest warning that come with the
// same document are both said, the limit first, each once; nothing while the game is paused.
TEST_F(SpeechTest, ALimitAndARestWarningOfOneCycleAreBothSaidTheLimitFirst) {
  BouyomiChanListener listener;
  test::Trip trip;
  trip.game = R"("connected":true,"paused":false,"nextRestStopTime":"0001-01-01T00:45:00Z")";
  server_.Serve(200, test::TripDocument(trip));
  StartPolling("Language=en\nBouyomichan=1\nBouyomichanPort=" + std::to_string(listener.Port()) +
               "\n");
  LimitShown(" 60");
  ASSERT_TRUE(WaitFor([&] { return listener.Texts().size() == 1; }));
  trip.limit = 80;
  trip.game = R"("connected":true,"paused":false,"nextRestStopTime":"0001-01-01T00:29:30Z")";
  server_.Serve(200, test::TripDocument(trip));
  LimitShown(" 80");
  ASSERT_TRUE(WaitFor([&] { return listener.Texts().size() == 3; }))
      << ::testing::PrintToString(Said(listener));
  // Paused with the rest stop due: nothing; driving again: said.
  trip.game = R"("connected":true,"paused":true,"nextRestStopTime":"0001-01-01T00:00:00Z")";
  server_.Serve(200, test::TripDocument(trip));
  QTest::qWait(1000);
  EXPECT_EQ(listener.Texts().size(), 3U);
  trip.game = R"("connected":true,"paused":false,"nextRestStopTime":"0001-01-01T00:00:00Z")";
  server_.Serve(200, test::TripDocument(trip));
  ASSERT_TRUE(WaitFor([&] { return listener.Texts().size() == 4; }))
      << ::testing::PrintToString(Said(listener));
  QTest::qWait(1000);
  EXPECT_EQ(Said(listener),
            (std::vector<std::string>{"Speed limit 60", "Speed limit 80", "Rest stop in 30 minutes",
                                      "Time for a rest stop"}));
}

// A warning that Bouyomi-chan could not take (not running yet) is said once it listens, as
// long as the warning holds; the limit that failed with it is not said late.
TEST_F(SpeechTest, AWarningTheVoiceCouldNotSayIsSaidOnceWhenItCan) {
  std::uint16_t port = 0;
  {
    const BouyomiChanListener gone;  // a free port that nobody listens on once it is gone
    port = gone.Port();
  }
  test::Trip trip;
  trip.game = R"("connected":true,"paused":false,"nextRestStopTime":"0001-01-01T00:00:00Z")";
  server_.Serve(200, test::TripDocument(trip));
  StartPolling("Language=en\nBouyomichan=1\nBouyomichanPort=" + std::to_string(port) + "\n");
  ASSERT_TRUE(WaitFor([&] { return !Tip("Bouyomichan").isEmpty(); }));
  QTest::qWait(1500);  // cycles that find the rest stop still due
  BouyomiChanListener listener(port);
  ASSERT_EQ(listener.Port(), port);
  ASSERT_TRUE(WaitFor([&] { return !listener.Texts().empty(); }));
  QTest::qWait(1500);
  EXPECT_EQ(Said(listener), std::vector<std::string>{"Time for a rest stop"});
  EXPECT_TRUE(Tip("Bouyomichan").isEmpty());
}

// A refused port: the poll goes on, the reader switch tells why, and the next announcement
// that arrives clears it.
TEST_F(SpeechTest, RefusedPortIsToldInTheTooltipAndClearedByTheNextDelivery) {
  const testsupport::RawPort refusing(false);
  server_.Serve(200, SteadyDocument(50, 80));
  StartPolling("Language=en\nBouyomichan=1\nBouyomichanPort=" + refusing.Port() + "\n");
  ASSERT_TRUE(WaitFor([&] { return !Tip("Bouyomichan").isEmpty(); }));
  // Linux refuses at once; Windows may first retry until the connection's time limit.
  const std::string why = Tip("Bouyomichan").toStdString();
  EXPECT_EQ(why.rfind("Bouyomi-chan not reached at 127.0.0.1:" + refusing.Port() + ": ", 0), 0U)
      << why;
  EXPECT_EQ(why.find('\n'), std::string::npos);
#ifndef _WIN32
  EXPECT_EQ(why.substr(why.rfind(": ") + 2), "Connection refused");
#endif
  const int requests = server_.Requests();
  EXPECT_TRUE(WaitFor([&] { return server_.Requests() >= requests + 3; })) << "polling halted";

  BouyomiChanListener listener;
  Click("Button1");  // Stop
  Find<QLineEdit>("BYCPort")->setText(QString::number(listener.Port()));
  Click("VoiceTest");
  ASSERT_TRUE(WaitFor([&] { return Tip("Bouyomichan").isEmpty(); }));
  ASSERT_EQ(listener.Texts().size(), 1U);
  EXPECT_EQ(listener.Texts()[0].text, "Speed limit 80");
}

#ifndef _WIN32
// The system's voice hears the window's language and number; Japanese in kana, which
// espeak-ng reads (its kanji come out as "Chinese letter").
TEST_F(SpeechTest, SystemVoiceSaysTheLimitInTheWindowsLanguageAndJapaneseInKana) {
  struct Case {
    std::string options;
    QString shown;
    std::string said;
    std::string language;
  };
  const std::vector<Case> cases = {
      {"Language=de\n", " 80", "Tempolimit 80", "de"},
      {"Language=ja\n", " 80", "せいげんそくど 80キロ", "ja"},
      {"Language=pt_BR\nUnits=uk\n", " 50", "Limite de velocidade 50", "pt-BR"},
  };
  const std::filesystem::path socket = testsupport::SsipSocketPath("window-ssip");
  qputenv("SPEECHD_ADDRESS", ("unix_socket:" + socket.string()).c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    testsupport::SsipStandIn standIn(socket);
    auto text = standIn.NextText();
    server_.Serve(200, SteadyDocument(50, 80));
    StartPolling(c.options + "SystemVoice=1\n");
    LimitShown(c.shown);
    ASSERT_TRUE(WaitFor([&] { return text.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(text.get(), c.said);
    const std::vector<std::string> commands = standIn.Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SET SELF LANGUAGE " + c.language),
              commands.end());
    EXPECT_TRUE(WaitFor([&] { return Tip("SystemVoice").isEmpty(); }));
    form_.reset();
  }
  qunsetenv("SPEECHD_ADDRESS");
}

// No speech service (or none with a voice): the option says in one short line of the
// window's language what to install; libspeechd's long English reason is not shown.
TEST_F(SpeechTest, UnreachedSystemVoiceSaysWhatToInstallInOneShortTranslatedLine) {
  qputenv("SPEECHD_ADDRESS",
          ("unix_socket:" + testsupport::SsipSocketPath("nobody-listens").string()).c_str());
  server_.Serve(200, SteadyDocument(50, 80));
  StartPolling("Language=de\nSystemVoice=1\n");
  ASSERT_TRUE(WaitFor([&] { return !Tip("SystemVoice").isEmpty(); }));
  const QString tip = Tip("SystemVoice");
  EXPECT_EQ(tip, "Keine Stimme installiert: speech-dispatcher-espeak-ng installieren");
  const QWidget* option = Find("SystemVoice");
  EXPECT_LT(QFontMetrics(QToolTip::font()).horizontalAdvance(tip), form_->width());
  EXPECT_LT(option->fontMetrics().horizontalAdvance(tip), form_->width());
  form_.reset();
  qunsetenv("SPEECHD_ADDRESS");
}
#endif

}  // namespace
}  // namespace dashwatch::window
