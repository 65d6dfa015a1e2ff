// The units and the language the user chooses: the readouts and texts they show, the cues
// they leave alone, what they save, and words in the file the window does not know.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QComboBox>
#include <QGroupBox>

#include "WindowHarness.h"

namespace dashwatch::window {
namespace {

using test::Caption;
using test::Document;
using test::kWorkedExample;
using test::WindowTest;

// The three unit systems, as the worked example shows them, and the choice switching them at
// once; what each writes in the settings file. The status bar's bare numbers name their units
// when hovered.
TEST_F(WindowTest, EachUnitSystemShowsItsReadoutsAndSwitchesAtOnce) {
  struct Shown {
    int choice;
    const char* title;
    const char* speed;
    const char* limit;
    const char* cruise;
    const char* odometer;
    const char* fuel;
    const char* fuelTip;
    const char* odometerTip;
    const char* saved;  // the last line of [Option]
  };
  const std::vector<Shown> table = {
      {0, "スピード（km/h）", " 87", " 90", " 80", "123456.8", "  432 /  1400",
       "燃料 ／ タンク容量（リットル）", "走行距離（km）", "SpeedOver=1"},
      {1, "スピード（mph）", " 54", " 56", " 50", "76712.5", "  432 /  1400",
       "燃料 ／ タンク容量（リットル）", "走行距離（マイル）", "Units=uk"},
      {2, "スピード（mph）", " 54", " 56", " 50", "76712.5", "  114 /   370",
       "燃料 ／ タンク容量（米ガロン）", "走行距離（マイル）", "Units=imperial"},
  };
  server_.Serve(200, kWorkedExample);
  OpenPolling("Units=imperial\n");
  EXPECT_EQ(Find<QComboBox>("UnitsChoice")->currentIndex(), 2);
  EXPECT_EQ(Text("Speed"), " - ");  // the texts before the first cycle stay
  EXPECT_EQ(Text("CCSpeed"), " - ");
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Text("Limit") == " 56"; }));  // 90 km/h
  for (const Shown& shown : table) {  // chosen while polling, in Preferences…
    SCOPED_TRACE(shown.saved);
    Find<QComboBox>("UnitsChoice")->setCurrentIndex(shown.choice);
    EXPECT_EQ(Find<QGroupBox>("GroupBox1")->title(), QString::fromUtf8(shown.title));
    EXPECT_EQ(Text("Speed"), shown.speed);
    EXPECT_EQ(Text("Limit"), shown.limit);
    EXPECT_EQ(Text("CCSpeed"), shown.cruise);
    EXPECT_EQ(Panel(2), shown.odometer);
    EXPECT_EQ(Panel(1), shown.fuel);
    EXPECT_EQ(Find("StatusPanel1")->toolTip(), QString::fromUtf8(shown.fuelTip));
    EXPECT_EQ(Find("StatusPanel2")->toolTip(), QString::fromUtf8(shown.odometerTip));
    form_->SaveSettings();
    EXPECT_NE(ReadSettings().find(std::string(shown.saved) + "\r\n\r\n"), std::string::npos);
  }
}

TEST_F(WindowTest, ALanguageChosenInThePanelChangesEveryTextAtOnceAndIsSaved) {
  server_.Serve(200, kWorkedExample);
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Text("Road") == "上り坂"; }));
  Click("Button1");
  Click("SpeedButton1");
  auto* choice = Find<QComboBox>("LanguageChoice");
  EXPECT_EQ(choice->currentIndex(), 0);
  EXPECT_EQ(choice->itemText(0), "自動");
  choice->setCurrentIndex(choice->findData(QStringLiteral("en")));
  EXPECT_EQ(Caption(Find("Button1")), "Start");
  EXPECT_EQ(Caption(Find("SpeedButton1")), "▼Options");
  EXPECT_EQ(Caption(Find("GroupBox1")), "Speed (km/h)");
  EXPECT_EQ(Text("Road"), "Uphill");
  EXPECT_EQ(choice->itemText(0), "Automatic");
  EXPECT_EQ(choice->itemText(choice->findData(QStringLiteral("ja"))), "日本語");

  form_->ShutDown();
  EXPECT_NE(ReadSettings().find("SpeedOver=1\r\nLanguage=en\r\n\r\n"), std::string::npos);
  form_.reset();
  Open();
  EXPECT_EQ(Caption(Find("Button1")), "Start");
}

// A language this program does not have (a newer version's, a typo) counts as automatic, and
// so does a units word it does not know; neither is written back at shutdown.
TEST_F(WindowTest, UnknownLanguageAndUnitsReadAsAutomaticAndMetric) {
  WriteSettings("[Option]\nLanguage=xx\nUnits=furlongs\n");
  Open();
  EXPECT_EQ(Find<QComboBox>("LanguageChoice")->currentIndex(), 0);
  EXPECT_EQ(Find<QComboBox>("UnitsChoice")->currentIndex(), 0);
  EXPECT_EQ(Caption(Find("Button1")), "開始");  // the system's language, Japanese here
  form_->ShutDown();
  const std::string saved = ReadSettings();
  EXPECT_EQ(saved.find("Language"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("Units"), std::string::npos) << saved;
}

}  // namespace
}  // namespace dashwatch::window
