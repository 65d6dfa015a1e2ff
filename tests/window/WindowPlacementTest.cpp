// Where the window opens for a saved position, over screen layouts a user may have had and
// lost: the saved frame is 498 x 184 (the window folded in), the grabbable piece of its top
// edge 40 x 20. Then the real window at such a position, and when a screen goes away.
#include <limits>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QScreen>

#include "WindowHarness.h"
#include "window/WindowPlacement.h"

namespace dashwatch::window {
namespace {

// Available areas (without task bars) of a few layouts; the first is the primary screen.
const QList<QRect> kOneScreen = {{0, 0, 1920, 1040}};
const QList<QRect> kSecondOnTheLeft = {{0, 0, 1920, 1040}, {-1280, 0, 1280, 984}};
const QList<QRect> kSmallerOnTheRight = {{0, 0, 1920, 1080}, {1920, 0, 1280, 720}};
const QList<QRect> kTaskBarOnTop = {{0, 40, 1920, 1040}};
const QList<QRect> kNoScreen = {};
// Two screens stacked top to bottom, the lower one narrower; and two with a gap between.
const QList<QRect> kStacked = {{0, 0, 1920, 1080}, {0, 1080, 1280, 1024}};
const QList<QRect> kGapBetween = {{0, 0, 1920, 1080}, {0, 1090, 1920, 1080}};
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct PlacementCase {
  const char* name;
  QPoint saved;
  QList<QRect> screens;
  QPoint opens;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, KeepsAReachablePositionAndMovesAnUnreachableOne) {
  const PlacementCase& c = GetParam();
  const QRect primary = c.screens.isEmpty() ? QRect() : c.screens.first();
  EXPECT_EQ(OpeningPosition(c.saved, QSize(498, 184), c.screens, primary), c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    ::testing::Values(
        PlacementCase{"Origin", {0, 0}, kOneScreen, {0, 0}},
        PlacementCase{"Middle", {700, 400}, kOneScreen, {700, 400}},
        PlacementCase{"FortyPixelsLeftOnTheRight", {1880, 100}, kOneScreen, {1880, 100}},
        PlacementCase{"ThirtyNinePixelsLeftOnTheRight", {1881, 100}, kOneScreen, {0, 0}},
        PlacementCase{"FortyPixelsLeftOnTheLeft", {-458, 100}, kOneScreen, {-458, 100}},
        PlacementCase{"ThirtyNinePixelsLeftOnTheLeft", {-459, 100}, kOneScreen, {0, 0}},
        PlacementCase{"TopEdgeOnTheLastRows", {100, 1020}, kOneScreen, {100, 1020}},
        PlacementCase{"TopEdgeBelowTheLastRows", {100, 1021}, kOneScreen, {0, 0}},
        PlacementCase{"TopEdgeAboveTheScreen", {100, -1}, kOneScreen, {0, 0}},
        PlacementCase{"FarRightAndDown", {5000, 5000}, kOneScreen, {0, 0}},
        PlacementCase{"FarLeftAndUp", {-3000, -3000}, kOneScreen, {0, 0}},
        PlacementCase{"OnTheSecondScreen", {-1000, 100}, kSecondOnTheLeft, {-1000, 100}},
        PlacementCase{"SecondScreenGone", {-1000, 100}, kOneScreen, {0, 0}},
        PlacementCase{"AcrossBothScreens", {-20, 30}, kSecondOnTheLeft, {-20, 30}},
        PlacementCase{"BeyondTheSecondScreen", {-3000, 100}, kSecondOnTheLeft, {0, 0}},
        PlacementCase{"BelowTheSmallerScreen", {2000, 900}, kSmallerOnTheRight, {0, 0}},
        PlacementCase{"OnTheSmallerScreen", {2000, 600}, kSmallerOnTheRight, {2000, 600}},
        PlacementCase{"UnderTheTaskBar", {100, 0}, kTaskBarOnTop, {0, 40}},
        PlacementCase{"NoScreenAtAll", {5000, 5000}, kNoScreen, {5000, 5000}},
        PlacementCase{"TitleBarAcrossTheJoinOfStackedScreens", {100, 1070}, kStacked, {100, 1070}},
        PlacementCase{"AcrossTheJoinBeyondTheLowerScreen", {1290, 1070}, kStacked, {0, 0}},
        PlacementCase{"AcrossTheJoinFortyPixelsOnTheLower", {1240, 1070}, kStacked, {1240, 1070}},
        PlacementCase{"AcrossAGapBetweenScreens", {100, 1075}, kGapBetween, {0, 0}},
        PlacementCase{"AcrossTheJoinOfSideBySideScreens", {-478, 30}, kSecondOnTheLeft, {-478, 30}},
        PlacementCase{"LeftAtTheIntegerLimit", {kMax, 100}, kOneScreen, {0, 0}},
        PlacementCase{"TopAtTheIntegerLimit", {100, kMax}, kOneScreen, {0, 0}},
        PlacementCase{"BothAtTheLowerIntegerLimit", {kMin, kMin}, kOneScreen, {0, 0}},
        PlacementCase{"LeftAtTheLimitWithoutScreens", {kMax, kMax}, kNoScreen, {kMax, kMax}}),
    [](const auto& info) { return std::string(info.param.name); });

// The window itself at a saved position off every screen, and when a screen goes away.
using test::WindowTest;

TEST_F(WindowTest, PositionOffEveryScreenOpensAtThePrimaryScreensTopLeft) {
  WriteSettings("[Window]\nLeft=5000\nTop=5000\n");
  Open();
  EXPECT_EQ(form_->pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
  EXPECT_NE(ReadSettings().find("Left=5000"), std::string::npos) << "changed before the save";
}

// A monitor unplugged while the program runs: a window that no screen shows any more goes
// where it would open, a reachable one stays. The test stands in for the unplugging: it
// moves the window off the offscreen platform's one screen and announces a screen's removal
// as Qt does.
TEST_F(WindowTest, ScreenRemovedMovesAnUnreachableWindowWhereItWouldOpen) {
  Open();
  const QPoint topLeft = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
  form_->move(5000, 5000);
  emit qGuiApp->screenRemoved(QGuiApplication::primaryScreen());
  EXPECT_TRUE(WaitFor([&] { return form_->pos() == topLeft; })) << form_->pos().x();

  form_->move(300, 200);
  emit qGuiApp->screenRemoved(QGuiApplication::primaryScreen());
  QCoreApplication::processEvents();
  EXPECT_EQ(form_->pos(), QPoint(300, 200));
}

}  // namespace
}  // namespace dashwatch::window
