// What the window shows of the voice: why Bouyomi-chan or the system's voice could not say
// something, in the tooltip of the option that tried (what is said, and when, is the
// session's: tests/session). Bouyomi-chan is a listener on loopback, the system's voice an
// unreachable speech service; the window polls a telemetry server on loopback and plays cues
// of a known length from data/ under a temporary current directory.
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
#include "WindowHarness.h"
#ifndef _WIN32
#include "SsipStandIn.h"
#endif

namespace dashwatch::window {
namespace {

using namespace std::chrono_literals;

constexpr auto kCueLength = 600ms;
constexpr int kSampleRate = 44100;

using test::SteadyDocument;
using testsupport::BouyomiChanListener;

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
};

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
