// The window as it opens: every control where the design puts it, its fonts, its fixed
// frame on top, and the settings panel folding out and in.
#include <map>
#include <string>
#include <string_view>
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
#include "window/DesignGeometry.h"

namespace dashwatch::window {
namespace {

using test::Caption;
using test::WindowTest;

// Walks the design's table of places and compares each control's parent, position, size and, where
// listed, caption with the open window. The empty Adress, Port and BouyomichanPort entries make
// the three edit fields open blank, and SEVolume=50 is what the slider and its " 50%" label show.
TEST_F(WindowTest, ControlsSitWhereTheDesignPutsThem) {
  WriteSettings("[Option]\nSEVolume=50\nAdress=\nPort=\nBouyomichanPort=\n");
  Open();
  // The captions each control of the design shows as it opens; the others are not compared.
  const std::map<std::string_view, const char*> captions = {
      {"SpeedButton1", "▲設定"},
      {"Road", ""},
      {"rpm", ""},
      {"Gear", ""},
      {"GroupBox1", "スピード（km/h）"},
      {"Speed", " - "},
      {"Label4", "/"},
      {"Limit", " - "},
      {"GroupBox3", "クルーズコントロールの設定速度"},
      {"CCSpeed", " - "},
      {"Button1", "開始"},
      {"Config", "各種設定"},
      {"GroupBox5", "テレメトリサーバーアドレス"},
      {"TMSAddress", ""},
      {"GroupBox6", "テレメトリサーバーポート番号"},
      {"TMSPort", ""},
      {"Bouyomichan", "棒読みちゃんも使う （当ソフトと同じPC内限定)"},
      {"GroupBox7", "棒読みちゃんポート番号"},
      {"BYCPort", ""},
      {"Label1", "効果音のボリューム"},
      {"VolumeLabel", " 50%"},
      {"Button2", "再生テスト"},
      {"SpeedOver", "速度超過の効果音を鳴らす"},
      {"Label2", "Version"},
      {"Version", "1.2.0J"},
  };
  // Without this an empty or shortened table would let the loop below pass while checking little
  // or nothing.
  ASSERT_GE(DesignPlaces().size(), captions.size());
  for (const DesignPlace& d : DesignPlaces()) {
    // The name is passed with its length, so it need not end in a null character.
    const QString name = QString::fromLatin1(d.name.data(), static_cast<qsizetype>(d.name.size()));
    SCOPED_TRACE(name.toStdString());
    const QWidget* control = Find(name);
    // Find only records a failure for a missing control; this stops the test before the null
    // pointer is used.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), d.parent);
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label == nullptr) {
      EXPECT_EQ(control->geometry(), d.geometry);
    } else if (label->wordWrap()) {  // the copyright line wraps within its design width
      EXPECT_EQ(control->pos(), d.geometry.topLeft());
      EXPECT_EQ(control->width(), d.geometry.width());
    } else {  // labels keep their place and size themselves to their text
      EXPECT_EQ(control->pos(), d.geometry.topLeft());
      // The design's width and height are not compared for these labels, since their size depends
      // on the text and font.
      EXPECT_EQ(control->size(), label->sizeHint());
    }
    if (const auto caption = captions.find(d.name); caption != captions.end()) {
      EXPECT_EQ(Caption(control), QString::fromUtf8(caption->second));
    }
  }
  EXPECT_EQ(Find("SpeedButton1")->toolTip(), "設定画面のオン･オフ");
  EXPECT_EQ(Find("GroupBox1")->toolTip(), "トラックの速度 ／ 制限速度");
  EXPECT_EQ(Find("SpeedOver")->toolTip(), "この効果音はボリューム固定です");
  // The label has to contain the link's text, not equal it, so whatever surrounds that text does
  // not matter here.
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
  // The focus chain is a ring through the window's widgets, including ones that Tab skips.
  // Starting at Button1, the walk keeps the first sighting of each expected name, so the order
  // list shows their relative order. The limit of 200 steps ends the walk if an expected control
  // is absent from the ring; the lists then differ and the test fails.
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
  // Equal minimum and maximum sizes are what keeps the user from resizing the window.
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  const Qt::WindowFlags flags = form_->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(form_->windowIcon().isNull());
  EXPECT_EQ(form_->palette().color(QPalette::Window), form_->palette().color(QPalette::Button));
  EXPECT_TRUE(form_->testAttribute(Qt::WA_AlwaysShowToolTips));

  // The session's state and its timer are checked apart because they can differ: during a cycle
  // the session is polling while the timer is off.
  EXPECT_FALSE(Session().Polling());
  EXPECT_FALSE(Polling());
  EXPECT_EQ(PollTimer()->interval(), 200);
  EXPECT_FALSE(Find("Config")->isVisible());
  // Config is folded away, so isVisible() would be false for its children whatever their own
  // state. isVisibleTo(Config) tells whether they would show once Config does.
  EXPECT_TRUE(Find("Bouyomichan")->isVisibleTo(Find("Config")));
  EXPECT_TRUE(Find("GroupBox7")->isVisibleTo(Find("Config")));

  // Five fixed panels docked to the bottom edge of the client area, inside the frame.
  const auto* bar = Find<QStatusBar>("StatusBar1");
  // The bar's rectangle is relative to the client area, whose height leaves out the title bar and
  // frame, so its top is 19 pixels above that height.
  EXPECT_EQ(bar->geometry(), QRect(0, form_->height() - 19, form_->width(), 19));
  const int widths[] = {120, 100, 80, 50, 50};
  const Qt::Alignment alignments[] = {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignRight,
                                      Qt::AlignHCenter, Qt::AlignLeft};
  for (int i = 0; i < 5; ++i) {
    const auto* panel = Find<QLabel>(QStringLiteral("StatusPanel%1").arg(i));
    EXPECT_EQ(panel->width(), widths[i]) << i;
    // The mask drops the vertical alignment bits, which are not part of this check.
    EXPECT_EQ(panel->alignment() & Qt::AlignHorizontal_Mask, alignments[i]) << i;
  }
}

// QFontInfo reports the font the system actually matched, where QFont would only repeat what was
// asked for. The test therefore needs IPAGothic and DejaVu Sans installed; a substitute face fails
// the family check.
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

// The fold button is checkable, yet its checked state does not decide the direction: the window's
// current height does. The steps bring the two out of step. The first click checks the button and
// folds out, Start folds in but leaves it checked, and after Stop the next click unchecks it and
// still folds out, because the height was 184.
TEST_F(WindowTest, FoldingFollowsTheHeightAloneAndStartFoldsIn) {
  Open();
  auto* speedButton = Find<QToolButton>("SpeedButton1");
  Click("SpeedButton1");
  EXPECT_EQ(OuterHeight(), WindowFrame::kFoldedOutHeight);
  EXPECT_TRUE(Find("Config")->isVisible());
  EXPECT_TRUE(Find("MoreSettings")->isVisible());
  EXPECT_EQ(speedButton->text(), "▼設定");
  // QRect::bottom() is top + height - 1, so a bar touching the lower edge ends at height() - 1.
  EXPECT_EQ(Find("StatusBar1")->geometry().bottom(), form_->height() - 1);
  EXPECT_TRUE(speedButton->isChecked());

  Click("Button1");  // Start folds in; the button keeps its pressed look
  EXPECT_EQ(OuterHeight(), 184);
  EXPECT_FALSE(Find("Config")->isVisible());
  EXPECT_FALSE(Find("MoreSettings")->isVisible());
  EXPECT_EQ(speedButton->text(), "▲設定");
  EXPECT_TRUE(speedButton->isChecked());
  // The click must leave the height and the checked state as they are; were it to toggle the
  // button, the unchecked state expected further down would come out checked.
  Click("SpeedButton1");  // disabled while polling
  EXPECT_EQ(OuterHeight(), 184);

  // This click stops polling, which enables the fold button again for the clicks that follow.
  Click("Button1");
  Click("SpeedButton1");  // released now, yet the height says fold out
  EXPECT_FALSE(speedButton->isChecked());
  EXPECT_EQ(OuterHeight(), WindowFrame::kFoldedOutHeight);
  EXPECT_EQ(speedButton->text(), "▼設定");
  // The button goes from unchecked to checked here, the same change that folded the window out at
  // the start, but from the folded-out height it folds in.
  Click("SpeedButton1");
  EXPECT_EQ(OuterHeight(), 184);
  EXPECT_EQ(speedButton->text(), "▲設定");
}

}  // namespace
}  // namespace dashwatch::window
