// The over-speed alarm as the driver hears it: the real window polling a loopback server,
// its alarm mixed by SDL's disk driver into a file that the test reads while it grows. The
// alarm here is a steady tone, so any stretch of silence in the output means it stopped. The
// device is open only while something sounds: closed, it writes nothing, which is silence, and
// each opening starts the file afresh.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "CueSounds.h"
#include "WindowHarness.h"

namespace dashwatch::window {
namespace {

using namespace std::chrono_literals;
using test::SteadyDocument;

// 44.1 kHz, 16-bit mono, as the audio output opens the device.
constexpr std::size_t kBytesPerSecond = 2 * wavgen::kSampleRate;

// What ends the alarm in each case, done to the running window.
enum class Ending { StopPressed, BoxUnticked, ServerGone };

class AlarmOutputTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    std::vector<std::int16_t> tone(wavgen::kSampleRate);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 20) % 2 == 0 ? 8000 : -8000;
    test::WriteWav(CueFolder() / "se3.wav", tone, wavgen::kSampleRate);
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QByteArray::fromStdString(OutputFile().string()));
    OpenPolling("SpeedOver=1\n");
  }
  void TearDown() override {
    WindowTest::TearDown();
    qputenv("SDL_AUDIODRIVER", "dummy");
  }

  // The file SDL's disk driver mixes into.
  std::filesystem::path OutputFile() const { return Directory() / "output.raw"; }
  std::uintmax_t OutputBytes() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(OutputFile(), error);
    return error ? 0 : size;
  }
  // The samples written over the next `span`; none when the device stays closed over it.
  std::vector<std::int16_t> Output(std::chrono::milliseconds span) const {
    std::uintmax_t from = OutputBytes();
    const std::uintmax_t wanted =
        kBytesPerSecond * static_cast<std::uintmax_t>(span.count()) / 1000;
    QElapsedTimer elapsed;
    elapsed.start();
    const auto closedOver = [&] {
      return !Session().Audio().IsOpen() && elapsed.hasExpired(span.count());
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          if (OutputBytes() < from) from = 0;  // opened afresh
          return OutputBytes() >= from + wanted || closedOver();
        },
        10000));
    if (OutputBytes() < from + wanted) return {};
    std::ifstream in(OutputFile(), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<std::int16_t> samples(wanted / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(wanted));
    return samples;
  }
  // Whether the output written over the next `span` holds any sound.
  bool SoundsFor(std::chrono::milliseconds span) const {
    const auto samples = Output(span);
    return std::any_of(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
  }
};

class OverSpeedAlarmWindowTest : public AlarmOutputTest,
                                 public testing::WithParamInterface<Ending> {};

TEST_P(OverSpeedAlarmWindowTest, FallsSilentAtOnceAndTheNextDocumentDecidesAfresh) {
  auto* startStop = form_->findChild<QPushButton*>("Button1");
  server_.Serve(200, SteadyDocument(90, 60));
  QTest::mouseClick(startStop, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return Session().Planner().OverSpeed().OverSpeedLatched(); }));
  EXPECT_TRUE(SoundsFor(300ms));

  switch (GetParam()) {
    case Ending::StopPressed:
      QTest::mouseClick(startStop, Qt::LeftButton);
      QTest::qWait(250);  // a cycle, and the device's buffer of about 0.1 s
      EXPECT_FALSE(Session().Planner().OverSpeed().OverSpeedLatched());
      break;
    case Ending::BoxUnticked:
      form_->findChild<QCheckBox*>("SpeedOver")->setChecked(false);
      QTest::qWait(250);
      break;
    case Ending::ServerGone:
      server_.Serve(503, "");
      QTest::qWait(1000 + 250);
      EXPECT_FALSE(Session().Planner().OverSpeed().OverSpeedLatched());
      break;
  }
  EXPECT_FALSE(SoundsFor(600ms));

  // Still over speed: polling again (or the server back) with the box ticked sounds it anew.
  form_->findChild<QCheckBox*>("SpeedOver")->setChecked(true);
  server_.Serve(200, SteadyDocument(90, 60));
  if (GetParam() == Ending::StopPressed) QTest::mouseClick(startStop, Qt::LeftButton);
  if (GetParam() == Ending::BoxUnticked) {
    // The episode went on: ticking the box again starts nothing until the next one.
    EXPECT_FALSE(SoundsFor(600ms));
    server_.Serve(200, SteadyDocument(50, 60));
    ASSERT_TRUE(WaitFor([&] { return !Session().Planner().OverSpeed().OverSpeedLatched(); }));
    server_.Serve(200, SteadyDocument(90, 60));
  }
  ASSERT_TRUE(WaitFor([&] { return Session().Planner().OverSpeed().OverSpeedLatched(); }));
  QTest::qWait(200);
  EXPECT_TRUE(SoundsFor(300ms));
}

INSTANTIATE_TEST_SUITE_P(Endings, OverSpeedAlarmWindowTest,
                         testing::Values(Ending::StopPressed, Ending::BoxUnticked,
                                         Ending::ServerGone),
                         [](const testing::TestParamInfo<Ending>& info) {
                           switch (info.param) {
                             case Ending::StopPressed:
                               return "StopPressed";
                             case Ending::BoxUnticked:
                               return "BoxUnticked";
                             case Ending::ServerGone:
                               return "ServerGone";
                           }
                           return "";
                         });

// A slow server whose every answer is a document, each after more than a second: the alarm
// sounds on without a gap, since no cycle went without a document.
TEST_F(AlarmOutputTest, ASlowServerThatAnswersKeepsItSounding) {
  server_.SetDelay(1300ms);
  server_.Serve(200, SteadyDocument(90, 60));
  QTest::mouseClick(form_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return Session().Planner().OverSpeed().OverSpeedLatched(); }));
  const auto samples = Output(3000ms);
  std::size_t silent = 0;
  std::size_t longestSilence = 0;
  for (const std::int16_t sample : samples) {
    silent = sample == 0 ? silent + 1 : 0;
    longestSilence = std::max(longestSilence, silent);
  }
  EXPECT_LT(longestSilence, static_cast<std::size_t>(wavgen::kSampleRate / 20));  // 50 ms
  EXPECT_TRUE(Session().Planner().OverSpeed().OverSpeedLatched());
}

}  // namespace
}  // namespace dashwatch::window
