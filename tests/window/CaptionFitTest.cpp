// Every caption whole inside its control, in every language and under both styles,
// including the texts that show only later.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>

#include "FakeGames.h"
#include "WindowHarness.h"
#include "texts/CoDriverTexts.h"
#include "texts/Languages.h"
#include "texts/ProgramTexts.h"
#include "window/GroupTitleStyle.h"

namespace dashwatch::window {
namespace {

using test::Document;
using test::WindowTest;

// The widest texts the co-driver's panels show in the current language: the game's states,
// the rest stop hours away, the widest range marked short, and the slack alone.
QStringList WidestCoDriverTexts(bool miles) {
  using std::chrono::hours;
  using texts::CoDriverTexts;
  telemetry::TripReadings trip;
  std::vector<CoDriverTexts::Panel> panels;
  trip.connected = false;
  panels.push_back(CoDriverTexts::GamePanel(trip, {}));
  trip.connected = true;
  trip.paused = true;
  panels.push_back(CoDriverTexts::GamePanel(trip, {}));
  trip.paused = false;
  trip.untilRestStop = hours(99) + std::chrono::minutes(59);
  panels.push_back(CoDriverTexts::GamePanel(trip, {}));
  trip.litresPerKm = 0.1;
  trip.routeKm = 20000;
  for (const double litres : {999.0, 1400.0}) {  // 9990 km, and a range too wide to show
    trip.fuelLitres = litres;
    panels.push_back(CoDriverTexts::RangePanel(trip, {}, miles));
  }
  trip.jobRemaining = hours(1);
  const telemetry::GameSeconds routeTimes[] = {hours(100) + std::chrono::minutes(59), hours(200)};
  for (const telemetry::GameSeconds routeTime : routeTimes) {
    trip.routeTime = routeTime;  // late by 99:59, and by more than a clock shows
    panels.push_back(CoDriverTexts::RangePanel(trip, {true, false, true}, miles));
  }
  QStringList shown;
  for (const auto& panel : panels) shown << panel.text;
  return shown;
}

// Every caption whole inside its specified control, in every language, under the Linux style
// (Fusion) and Qt's own "Windows" style, which indents group box titles as the Windows
// release's style does where Windows draws no visual theme (Wine shows the same cut-off
// without the fix). Texts that show only later (Stop, the folded-out toggle, the status and
// gradient words) are measured against their controls too.
class CaptionFit {
 public:
  explicit CaptionFit(const QWidget* window) : window_(window) {}

  void GroupTitles() const {
    for (const QGroupBox* box : window_->findChildren<QGroupBox*>()) {
      if (!box->isVisibleTo(window_)) continue;
      SCOPED_TRACE(box->objectName().toStdString());
      QStyleOptionGroupBox option;
      option.initFrom(box);
      option.text = box->title();
      option.textAlignment = box->alignment();
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      option.lineWidth = 1;
      const QRect title =
          box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
      const QSize text = box->fontMetrics().size(Qt::TextShowMnemonic, box->title());
      EXPECT_GE(title.width(), text.width()) << box->title().toStdString();
      EXPECT_GE(title.height(), text.height());
      EXPECT_TRUE(box->rect().contains(title)) << title.x() << "," << title.width();
    }
  }

  void Buttons() const {
    for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(window_) || button->text().isEmpty()) continue;
      SCOPED_TRACE(button->objectName().toStdString());
      EXPECT_TRUE(ButtonFits(button, button->text())) << button->text().toStdString();
    }
  }

  // A push button's size hint has a style minimum (80 in Fusion) above some specified
  // widths; what matters is that the caption fits between the button's margins.
  static bool ButtonFits(const QAbstractButton* button, const QString& text) {
    if (qobject_cast<const QPushButton*>(button) != nullptr) {
      const int margins =
          2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      return button->fontMetrics().horizontalAdvance(text) + margins <= button->width();
    }
    auto* probe = const_cast<QAbstractButton*>(button);
    const QString shown = probe->text();
    probe->setText(text);
    const bool fits = probe->sizeHint().width() <= probe->width();
    probe->setText(shown);
    return fits;
  }

  void Labels() const {
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(window_)) continue;
      SCOPED_TRACE(label->objectName().toStdString());
      EXPECT_LE(label->geometry().right(), label->parentWidget()->rect().right());
    }
  }

  void Choices() const {
    for (const QComboBox* choice : window_->findChildren<QComboBox*>()) {
      if (!choice->isVisibleTo(window_)) continue;
      SCOPED_TRACE(choice->objectName().toStdString());
      for (int i = 0; i < choice->count(); ++i) {
        QStyleOptionComboBox option;
        option.initFrom(choice);
        option.currentText = choice->itemText(i);
        const QSize text(choice->fontMetrics().horizontalAdvance(choice->itemText(i)),
                         choice->fontMetrics().height());
        const QSize needed =
            choice->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, choice);
        EXPECT_LE(needed.width(), choice->width()) << choice->itemText(i).toStdString();
      }
    }
  }

  // A text shown later in a label: it must end before the next control on its row.
  static void WithinWidth(const QWidget* control, const QString& text, int width) {
    EXPECT_LE(control->fontMetrics().horizontalAdvance(text), width) << text.toStdString();
  }

 private:
  const QWidget* window_;
};

// The game section's lines whole: the plugin's state as wide as its longest line, the
// outcome as high as its wrapped lines.
void GameSectionTextsWhole(const QWidget* dialog) {
  const auto* state = dialog->findChild<QLabel*>(QStringLiteral("PluginState0"));
  ASSERT_NE(state, nullptr);
  EXPECT_GE(state->width(), state->sizeHint().width()) << state->text().toStdString();
  EXPECT_GE(state->height(), state->sizeHint().height()) << state->text().toStdString();
  const auto* outcome = dialog->findChild<QLabel*>(QStringLiteral("PluginOutcome"));
  ASSERT_NE(outcome, nullptr);
  EXPECT_GE(outcome->height(), outcome->heightForWidth(outcome->width()))
      << outcome->text().toStdString();
}

TEST_F(WindowTest, CaptionsFitTheirSpecifiedControlsInEveryLanguageUnderBothStyles) {
  // A Proton install with an older plugin in both builds: the game section's widest rows.
  const QTemporaryDir home;
  const test::FakeGames games(home.path().toStdString(), true, true);
  steam_ = {games.Home(), {}};
  carried_ = games.Carried("1.2.0");
  for (const char* style : {"Fusion", "Windows"}) {
    UseApplicationStyle(QString::fromLatin1(style));
    for (const texts::Language& language : texts::ProgramLanguages()) {
      const std::string code(language.code);
      SCOPED_TRACE(std::string(style) + " " + code);
      WriteSettings("[Option]\nLanguage=" + code + "\n");
      games.Install(plugininstall::GameBuild::Native, "1.1.0");
      games.Install(plugininstall::GameBuild::Windows, "1.1.0");
      Open();
      const CaptionFit fit(form_.get());
      fit.GroupTitles();
      fit.Buttons();
      fit.Labels();
      const auto* toggle = Find<QAbstractButton>("SpeedButton1");
      EXPECT_TRUE(CaptionFit::ButtonFits(toggle, DashboardWindow::tr("▼Settings")));
      EXPECT_TRUE(
          CaptionFit::ButtonFits(Find<QAbstractButton>("Button1"), DashboardWindow::tr("Stop")));
      // A drive's cycles: each gradient word, as drawn, keeps clear of the gear's number, at
      // its design size or a little smaller (Japanese always at its design size); the cruise
      // readout's "off" stays in its group.
      auto& cycle = static_cast<session::PollLoop::Cycle&>(Session());
      const auto* road = Find<QLabel>("Road");
      const QWidget* gear = Find("Gear");
      for (const double height : {10.0, 5.0, 5.0}) {  // up, down, flat
        cycle.EndCycle(Document(50, 60, height, 0), {}, {});
        SCOPED_TRACE(road->text().toStdString());
        EXPECT_EQ(road->size(), road->sizeHint());
        EXPECT_LE(road->x() + road->width() + 4, gear->x());
        EXPECT_LE(road->font().pixelSize(), 32);
        EXPECT_GE(road->font().pixelSize(), code == "ja" ? 32 : 22);
      }
      EXPECT_EQ(Text("CCSpeed"), texts::ProgramTexts::CruiseReadout("off"));
      fit.Labels();
      // The status texts stay in their panel.
      const auto* panel = Find<QLabel>("StatusPanel0");
      for (const auto status :
           {telemetry::ConnectionState::Connected, telemetry::ConnectionState::NotFound}) {
        CaptionFit::WithinWidth(panel, texts::ProgramTexts::ConnectionStatus(status),
                                panel->contentsRect().width());
      }
      // The co-driver's two panels, with their widest texts in either unit.
      for (const bool miles : {false, true}) {
        for (const QString& text : WidestCoDriverTexts(miles)) {
          for (const char* name : {"StatusPanel3", "StatusPanel4"}) {
            const auto* coDriverPanel = Find<QLabel>(name);
            CaptionFit::WithinWidth(coDriverPanel, text, coDriverPanel->contentsRect().width());
          }
        }
      }
      Click("SpeedButton1");  // the settings panel too, and the caption in miles
      Find<QComboBox>("UnitsChoice")->setCurrentIndex(1);
      fit.GroupTitles();
      fit.Buttons();
      fit.Labels();
      fit.Choices();
      // The reader switch's caption wraps within its design height; the rows below the
      // panel end above the status bar.
      EXPECT_LE(Find("Bouyomichan")->sizeHint().height(), 41);
      EXPECT_LE(Find("MoreSettings")->geometry().bottom(), Find("StatusBar1")->y());
      // The options dialog lays itself out around its texts: none is cut either.
      Click("PreferencesButton");
      auto* dialog = Find<QDialog>("PreferencesDialog");
      EXPECT_TRUE(dialog->isVisible());
      const CaptionFit dialogFit(dialog);
      dialogFit.GroupTitles();
      dialogFit.Buttons();
      dialogFit.Choices();
      dialogFit.Labels();
      // The game section after an update of both builds, with its outcome line.
      GameSectionTextsWhole(dialog);
      Click("InstallPlugin0");
      QApplication::processEvents();
      EXPECT_FALSE(Text("PluginOutcome").isEmpty());
      dialogFit.Buttons();
      dialogFit.Labels();
      GameSectionTextsWhole(dialog);
      form_.reset();
    }
  }
  UseApplicationStyle();
}

}  // namespace
}  // namespace dashwatch::window
