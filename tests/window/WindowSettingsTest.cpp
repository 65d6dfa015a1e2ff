// The settings file and the window: what it loads into the controls and saves back, a first
// start, a file it cannot read or write, a cue buffer it cannot allocate, the sound test.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>

#include "WindowHarness.h"
#include "session/CueBufferAllocationFailed.h"
#include "settings/SettingsFile.h"
#include "window/HandlerGuard.h"

namespace dashwatch::window {
namespace {

using test::kBom;
using test::WindowTest;

TEST_F(WindowTest, VolumeLabelShowsThePositionOnlyOnceItMoves) {
  WriteSettings("[Option]\nSEVolume=50\n");
  Open();
  auto* volume = Find<QSlider>("Volume");
  EXPECT_EQ(Text("VolumeLabel"), " 50%");  // the design text, since the position stayed 50
  // QSlider emits valueChanged only when the value really changes, so setting 50 over 50 never
  // reaches the label and the design text keeps its leading space.
  volume->setValue(50);
  EXPECT_EQ(Text("VolumeLabel"), " 50%");
  struct Case {
    int set;
    const char* shown;
  };
  // The order matters: each step has to move the slider, or the label would keep the previous
  // text. 50 follows 0, so it now shows without the leading space, and 150 follows 50, so the
  // clamp to the maximum of 100 is still a move.
  for (const Case c :
       {Case{7, "7%"}, Case{100, "100%"}, Case{0, "0%"}, Case{50, "50%"}, Case{150, "100%"}}) {
    volume->setValue(c.set);
    EXPECT_EQ(Text("VolumeLabel"), c.shown) << c.set;
  }
}

TEST_F(WindowTest, SettingsAreLoadedIntoTheControlsAndSavedBackAtShutDown) {
  // The values also exercise the reading: SEVolume=150 is above the slider's range and comes back
  // as 100, and the hexadecimal 0x20000 is 131072, saved in decimal. Left=-20 is kept because most
  // of the window is still on the screen.
  WriteSettings(
      "[Window]\nLeft=-20\nTop=30\n[Option]\nAdress=http://example.invalid\nPort=8080\n"
      "Bouyomichan=1\nBouyomichanPort=50002\nSEVolume=150\nSpeedOver=0\nSEBufferSize=0x20000\n");
  Open();
  EXPECT_EQ(form_->pos(), QPoint(-20, 30));
  EXPECT_EQ(Find<QLineEdit>("TMSAddress")->text(), "http://example.invalid");
  EXPECT_EQ(Find<QLineEdit>("TMSPort")->text(), "8080");
  EXPECT_TRUE(Find<QCheckBox>("Bouyomichan")->isChecked());
  EXPECT_EQ(Find<QLineEdit>("BYCPort")->text(), "50002");
  EXPECT_EQ(Find<QSlider>("Volume")->value(), 100);
  EXPECT_EQ(Text("VolumeLabel"), "100%");
  EXPECT_FALSE(Find<QCheckBox>("SpeedOver")->isChecked());
  EXPECT_EQ(Session().CueBufferSize(), 131072);
  EXPECT_NE(Session().Cues().CueBuffer(), nullptr);

  // Changed after loading, so the saved file must take the port and the position from the live
  // window, not from what was read.
  Find<QLineEdit>("TMSPort")->setText("9090");
  form_->move(12, 34);
  form_->ShutDown();
  // The whole file is compared, byte for byte: the input had bare line feeds and no byte order
  // mark, the saved file has CRLF and the mark.
  EXPECT_EQ(ReadSettings(), kBom +
                                "[IniFile]\r\nRevision=1\r\n\r\n"
                                "[Window]\r\nLeft=12\r\nTop=34\r\n\r\n"
                                "[Option]\r\nAdress=http://example.invalid\r\nPort=9090\r\n"
                                "Bouyomichan=1\r\nBouyomichanPort=50002\r\nSEVolume=100\r\n"
                                "SEBufferSize=131072\r\nSpeedOver=0\r\n\r\n");
  EXPECT_EQ(Session().Cues().CueBuffer(), nullptr);
}

TEST_F(WindowTest, FirstStartWithoutSettingsShowsTheDefaults) {
  Open();
  EXPECT_EQ(form_->pos(), QPoint(0, 0));
  EXPECT_EQ(Find<QLineEdit>("TMSAddress")->text(), settings::kDefaultServerAddress);
  EXPECT_EQ(Find<QLineEdit>("TMSPort")->text(), "25555");
  EXPECT_EQ(Find<QSlider>("Volume")->value(), 100);
  EXPECT_EQ(Text("VolumeLabel"), "100%");
  EXPECT_TRUE(Find<QCheckBox>("SpeedOver")->isChecked());
  EXPECT_EQ(Session().CueBufferSize(), 1024000);
  // After a first start the file holds the byte order mark alone; the defaults shown above are not
  // written into it.
  EXPECT_EQ(ReadSettings(), kBom);
}

TEST_F(WindowTest, UnallocatableCueBufferShowsTheMemoryMessage) {
  WriteSettings("[Option]\nSEBufferSize=-1\n");
  // No RunGuarded here, so the one box recorded below comes from start-up itself, and the
  // exception still reaches the caller.
  EXPECT_THROW(Open(), session::CueBufferAllocationFailed);
  ASSERT_EQ(boxes_.size(), 1U);
  EXPECT_EQ(boxes_[0].caption, "エラー");
  EXPECT_EQ(boxes_[0].text, "メモリ確保に失敗しました。本ツールは起動できません。");
  EXPECT_EQ(boxes_[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes_[0].alwaysOnTop);
}

TEST_F(WindowTest, UnreadableSettingsStopStartUpAndKeepTheFile) {
  // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is no continuation byte, so the text cannot be
  // decoded.
  const std::string invalidUtf8 = "[Option]\nAdress=\xC3\x28\n";
  WriteSettings(invalidUtf8);
  EXPECT_THROW(Open(), settings::SettingsError);
  EXPECT_EQ(ReadSettings(), invalidUtf8);
}

TEST_F(WindowTest, FailedSaveAtShutdownShowsTheErrorBoxAndSkipsTheRest) {
  OpenPolling();
  Click("Button1");                          // closed while polling
  std::filesystem::remove_all(Directory());  // nowhere left to write the file
  // The failed save leaves ShutDown as an exception, which RunGuarded turns into the recorded box.
  RunGuarded([this] { form_->ShutDown(); });
  EXPECT_FALSE(Polling()) << "the box would go on delivering polls";
  ASSERT_EQ(boxes_.size(), 1U);
  EXPECT_TRUE(boxes_[0].text.contains("Dashwatch.ini")) << boxes_[0].text.toStdString();
  EXPECT_NE(Session().Cues().CueBuffer(), nullptr);  // the release was skipped
}

TEST_F(WindowTest, SoundTestAlternatesTheCues) {
  Open();
  // Folds the settings panel out, since the sound test's button sits on it.
  Click("SpeedButton1");
  EXPECT_EQ(Session().Cues().TestCue(), sound::CueKind::LimitStartsOrDrops);
  Click("Button2");
  EXPECT_EQ(Session().Cues().TestCue(), sound::CueKind::LimitRisesOrEnds);
  Click("Button2");
  EXPECT_EQ(Session().Cues().TestCue(), sound::CueKind::LimitStartsOrDrops);
}

}  // namespace
}  // namespace dashwatch::window
