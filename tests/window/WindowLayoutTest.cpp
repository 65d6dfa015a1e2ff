// The window as it opens: every control where the design puts it, its fonts, its fixed
// frame on top, and the settings panel folding out and in.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QLabel>
#include <QPalette>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "TestProgramPlaces.h"
#include "WindowHarness.h"

namespace dashwatch::window {
namespace {

using test::Caption;
using test::WindowTest;

TEST_F(WindowTest, ControlsSitWhereTheDesignPutsThem) {
  WriteSettings("[Option]\nSEVolume=50\nAdress=\nPort=\nBouyomichanPort=\n");
  Open();
  struct Design {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* caption;  // nullptr: not compared
  };
  const std::vector<Design> design = {
      {"SpeedButton1", "Form1", {416, 108, 66, 22}, "▲設定"},
      {"Road", "Form1", {100, 99, 10, 39}, ""},
      {"rpm", "Form1", {280, 104, 9, 29}, ""},
      {"Gear", "Form1", {216, 104, 9, 29}, ""},
      {"GroupBox1", "Form1", {8, 8, 289, 90}, "スピード（km/h）"},
      {"Speed", "GroupBox1", {35, 23, 99, 64}, " - "},
      {"Label4", "GroupBox1", {136, 23, 33, 64}, "/"},
      {"Limit", "GroupBox1", {175, 23, 99, 64}, " - "},
      {"GroupBox3", "Form1", {312, 8, 170, 90}, "クルーズコントロールの設定速度"},
      {"CCSpeed", "GroupBox3", {35, 23, 99, 64}, " - "},
      {"Button1", "Form1", {8, 108, 75, 22}, "開始"},
      {"Config", "Form1", {8, 144, 474, 329}, "各種設定"},
      {"GroupBox5", "Config", {14, 16, 460, 49}, "テレメトリサーバーアドレス"},
      {"TMSAddress", "GroupBox5", {11, 16, 438, 21}, ""},
      {"GroupBox6", "Config", {14, 71, 156, 49}, "テレメトリサーバーポート番号"},
      {"TMSPort", "GroupBox6", {11, 16, 134, 21}, ""},
      {"Bouyomichan", "Config", {14, 126, 187, 41}, "棒読みちゃんも使う （当ソフトと同じPC内限定)"},
      {"GroupBox7", "Config", {14, 173, 156, 49}, "棒読みちゃんポート番号"},
      {"BYCPort", "GroupBox7", {11, 16, 134, 21}, ""},
      {"Label1", "Config", {14, 228, 91, 13}, "効果音のボリューム"},
      {"VolumeLabel", "Config", {294, 231, 28, 13}, " 50%"},
      {"Volume", "Config", {14, 247, 318, 42}, nullptr},
      {"Button2", "Config", {350, 250, 113, 25}, "再生テスト"},
      {"SpeedOver", "Config", {14, 292, 227, 17}, "速度超過の効果音を鳴らす"},
      {"Panel1", "Config", {223, 71, 240, 149}, nullptr},
      {"Label2", "Panel1", {40, 8, 69, 25}, "Version"},
      {"Version", "Panel1", {136, 8, 54, 25}, "1.2.0J"},
      {"Label3", "Panel1", {12, 56, 221, 36}, nullptr},
      {"LinkLabel1", "Panel1", {60, 114, 107, 19}, nullptr},
  };
  for (const Design& d : design) {
    SCOPED_TRACE(d.name);
    const QWidget* control = Find(d.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), d.parent);
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label == nullptr) {
      EXPECT_EQ(control->geometry(), d.geometry);
    } else if (label->wordWrap()) {  // the copyright line wraps within its design width
      EXPECT_EQ(control->pos(), d.geometry.topLeft());
      EXPECT_EQ(control->width(), d.geometry.width());
    } else {  // labels keep their place and size themselves to their text
      EXPECT_EQ(control->pos(), d.geometry.topLeft());
      EXPECT_EQ(control->size(), label->sizeHint());
    }
    if (d.caption != nullptr) {
      EXPECT_EQ(Caption(control), QString::fromUtf8(d.caption));
    }
  }
  EXPECT_EQ(Find("SpeedButton1")->toolTip(), "設定画面のオン･オフ");
  EXPECT_EQ(Find("GroupBox1")->toolTip(), "トラックの速度 ／ 制限速度");
  EXPECT_EQ(Find("SpeedOver")->toolTip(), "この効果音はボリューム固定です");
  EXPECT_TRUE(Text("LinkLabel1").contains(test::TestProgramPlaces().aboutLink.text));

  const auto* volume = Find<QSlider>("Volume");
  EXPECT_EQ(volume->minimum(), 0);
  EXPECT_EQ(volume->maximum(), 100);
  EXPECT_EQ(volume->pageStep(), 10);
  EXPECT_EQ(volume->tickInterval(), 10);
  EXPECT_EQ(volume->value(), 50);

  // Tab order among the controls that take focus.
  const QStringList expectedOrder = {"Button1", "TMSAddress", "TMSPort", "Bouyomichan", "BYCPort",
                                     "Volume",  "LinkLabel1", "Button2", "SpeedOver"};
  QStringList order;
  QWidget* next = Find("Button1");
  for (int i = 0; i < 200 && order.size() < expectedOrder.size();
       ++i, next = next->nextInFocusChain()) {
    if (expectedOrder.contains(next->objectName()) && !order.contains(next->objectName())) {
      order << next->objectName();
    }
  }
  EXPECT_EQ(order, expectedOrder);
}

TEST_F(WindowTest, WindowStartsStoppedFoldedInFixedAndOnTop) {
  Open();
  EXPECT_EQ(form_->windowTitle(), "Dashwatch");
  EXPECT_EQ(form_->frameGeometry().size(), QSize(498, 184));
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  const Qt::WindowFlags flags = form_->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(form_->windowIcon().isNull());
  EXPECT_EQ(form_->palette().color(QPalette::Window), form_->palette().color(QPalette::Button));
  EXPECT_TRUE(form_->testAttribute(Qt::WA_AlwaysShowToolTips));

  EXPECT_FALSE(Session().Polling());
  EXPECT_FALSE(Polling());
  EXPECT_EQ(PollTimer()->interval(), 200);
  EXPECT_FALSE(Find("Config")->isVisible());
  EXPECT_TRUE(Find("Bouyomichan")->isVisibleTo(Find("Config")));
  EXPECT_TRUE(Find("GroupBox7")->isVisibleTo(Find("Config")));

  // Five fixed panels docked to the bottom edge of the client area, inside the frame.
  const auto* bar = Find<QStatusBar>("StatusBar1");
  EXPECT_EQ(bar->geometry(), QRect(0, form_->height() - 19, form_->width(), 19));
  const int widths[] = {120, 100, 80, 50, 50};
  const Qt::Alignment alignments[] = {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignRight,
                                      Qt::AlignHCenter, Qt::AlignLeft};
  for (int i = 0; i < 5; ++i) {
    const auto* panel = Find<QLabel>(QStringLiteral("StatusPanel%1").arg(i));
    EXPECT_EQ(panel->width(), widths[i]) << i;
    EXPECT_EQ(panel->alignment() & Qt::AlignHorizontal_Mask, alignments[i]) << i;
  }
}

TEST_F(WindowTest, FontsResolveToInstalledFacesAtTheDesignPixelSizes) {
  Open();
  struct Expected {
    const char* control;
    const char* family;
    int pixelSize;
    bool bold;
  };
  const std::vector<Expected> fonts = {
      {"Speed", "IPAGothic", 64, true},        {"Limit", "IPAGothic", 64, true},
      {"Gear", "IPAGothic", 29, false},        {"rpm", "IPAGothic", 29, false},
      {"VolumeLabel", "IPAGothic", 13, false}, {"Road", "DejaVu Sans", 32, false},
      {"Button1", "DejaVu Sans", 11, false},   {"Version", "DejaVu Sans", 21, false},
      {"Label3", "DejaVu Sans", 15, false},
  };
  for (const Expected& e : fonts) {
    SCOPED_TRACE(e.control);
    const QFontInfo info(Find(e.control)->font());
    EXPECT_EQ(info.family(), e.family);
    EXPECT_EQ(info.pixelSize(), e.pixelSize);
    EXPECT_EQ(info.bold(), e.bold);
  }
}

TEST_F(WindowTest, FoldingFollowsTheHeightAloneAndStartFoldsIn) {
  Open();
  auto* speedButton = Find<QToolButton>("SpeedButton1");
  Click("SpeedButton1");
  EXPECT_EQ(OuterHeight(), WindowFrame::kFoldedOutHeight);
  EXPECT_TRUE(Find("Config")->isVisible());
  EXPECT_TRUE(Find("MoreSettings")->isVisible());
  EXPECT_EQ(speedButton->text(), "▼設定");
  EXPECT_EQ(Find("StatusBar1")->geometry().bottom(), form_->height() - 1);
  EXPECT_TRUE(speedButton->isChecked());

  Click("Button1");  // Start folds in; the button keeps its pressed look
  EXPECT_EQ(OuterHeight(), 184);
  EXPECT_FALSE(Find("Config")->isVisible());
  EXPECT_FALSE(Find("MoreSettings")->isVisible());
  EXPECT_EQ(speedButton->text(), "▲設定");
  EXPECT_TRUE(speedButton->isChecked());
  Click("SpeedButton1");  // disabled while polling
  EXPECT_EQ(OuterHeight(), 184);

  Click("Button1");
  Click("SpeedButton1");  // released now, yet the height says fold out
  EXPECT_FALSE(speedButton->isChecked());
  EXPECT_EQ(OuterHeight(), WindowFrame::kFoldedOutHeight);
  EXPECT_EQ(speedButton->text(), "▼設定");
  Click("SpeedButton1");
  EXPECT_EQ(OuterHeight(), 184);
  EXPECT_EQ(speedButton->text(), "▲設定");
}

}  // namespace
}  // namespace dashwatch::window
