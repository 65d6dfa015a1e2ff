// The window says each new speed limit after its cue: through Bouyomi-chan, played by a
// listener on loopback, and through the system's voice, played by an SSIP stand-in behind
// the real libspeechd. The window polls a telemetry server on loopback and plays cues of a
// known length from data/ under a temporary current directory.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include "BouyomiChanListener.h"
#include "RawPort.h"
#include "TelemetryServer.h"
#include "TestProgramPlaces.h"
#include "TripDocument.h"
#include "WavImage.h"
#include "window/DashboardWindow.h"
#ifndef _WIN32
#include "SsipStandIn.h"
#endif

namespace dashwatch::window {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kCueLength = 600ms;
constexpr int kSampleRate = 44100;

std::string DocumentWithLimit(int limit) {
  return R"({"truck":{"speed":50.0,"cruiseControlSpeed":0.0,"odometer":1.0,"displayedGear":5,)"
         R"("engineRpm":1200.0,"fuel":100.0,"fuelCapacity":400.0,)"
         R"("placement":{"x":0.0,"y":10.0,"z":0.0}},"navigation":{"speedLimit":)" +
         std::to_string(limit) + "}}";
}

using testsupport::BouyomiChanListener;

// The texts heard, in the order they came.
std::vector<std::string> Said(BouyomiChanListener& listener) {
  std::vector<std::string> texts;
  for (const auto& heard : listener.Texts()) texts.push_back(heard.text);
  return texts;
}

class SpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previousDirectory_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    ASSERT_TRUE(QDir().mkpath("data"));
    // Both cues silent and of a known length.
    const std::vector<std::int16_t> silence(kSampleRate * kCueLength / 1s, 0);
    const std::vector<std::uint8_t> image = wavgen::MakeWavImage(silence, kSampleRate);
    for (const char* cue : {"data/se1.wav", "data/se2.wav"}) {
      std::ofstream(cue, std::ios::binary)
          .write(reinterpret_cast<const char*>(image.data()),
                 static_cast<std::streamsize>(image.size()));
    }
  }
  void TearDown() override {
    form_.reset();
    QDir::setCurrent(previousDirectory_);
  }

  // Opens the window with these [Option] lines besides the server's, and starts polling.
  void OpenPolling(const std::string& options) {
    std::ofstream(Directory() / "Dashwatch.ini", std::ios::binary)
        << "[Option]\nAdress=http://127.0.0.1\nPort=" << server_.Port() << "\n"
        << options;
    form_ = std::make_unique<DashboardWindow>(Directory(), test::TestProgramPlaces());
    form_->show();
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
  }
  std::filesystem::path Directory() const { return dir_.path().toStdString(); }

  template <typename Control = QWidget>
  Control* Find(const QString& name) const {
    auto* control = form_->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  QString Tip(const QString& control) const {
    return QTextDocumentFragment::fromHtml(Find(control)->toolTip()).toPlainText();
  }
  // When the cycle that shows the limit has run, give or take the poll of the wait.
  Clock::time_point LimitShown(const QString& text) const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Find<QLabel>("Limit")->text() == text; }, 10000));
    return Clock::now();
  }
  static bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 10000);
  }

  QTemporaryDir dir_;
  QString previousDirectory_;
  test::TelemetryServer server_;
  std::unique_ptr<DashboardWindow> form_;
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
    server_.Serve(200, DocumentWithLimit(80));
    OpenPolling(c.options + "BouyomichanPort=" + std::to_string(listener.Port()) + "\n");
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
  server_.Serve(200, DocumentWithLimit(80));
  OpenPolling("Language=en\nBouyomichan=1\nBouyomichanPort=" + std::to_string(listener.Port()) +
              "\n");
  LimitShown(" 80");
  ASSERT_TRUE(WaitFor([&] { return listener.Texts().size() == 1; }));
  server_.Serve(200, DocumentWithLimit(60));
  LimitShown(" 60");
  ASSERT_TRUE(WaitFor([&] { return listener.Texts().size() == 2; }));
  server_.Serve(200, DocumentWithLimit(0));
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
  OpenPolling("Language=en\nBouyomichan=1\nBouyomichanPort=" + std::to_string(listener.Port()) +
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
  OpenPolling("Language=en\nBouyomichan=1\nBouyomichanPort=" + std::to_string(port) + "\n");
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
  server_.Serve(200, DocumentWithLimit(80));
  OpenPolling("Language=en\nBouyomichan=1\nBouyomichanPort=" + refusing.Port() + "\n");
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
  QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);  // Stop
  Find<QLineEdit>("BYCPort")->setText(QString::number(listener.Port()));
  QTest::mouseClick(Find<QPushButton>("VoiceTest"), Qt::LeftButton);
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
    server_.Serve(200, DocumentWithLimit(80));
    OpenPolling(c.options + "SystemVoice=1\n");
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
  server_.Serve(200, DocumentWithLimit(80));
  OpenPolling("Language=de\nSystemVoice=1\n");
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
