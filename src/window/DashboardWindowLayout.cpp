// Builds the controls of DashboardWindow as the window's design places them: positions and sizes
// in pixels within the parent's client area, never rescaled.
#include <vector>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include "AppFonts.h"
#include "AppIcon.h"
#include "DashboardWindow.h"
#include "DesignPlacement.h"
#include "FetchFailureTip.h"
#include "OptionsDialog.h"
#include "SettingsPanel.h"
#include "texts/ProgramTexts.h"

namespace dashwatch::window {

namespace {

// The big readouts: "ＭＳ ゴシック", 64 px, bold, black.
QLabel* MakeBigReadout(QWidget* parent, const char* name, int left, const QString& text,
                       int width) {
  QLabel* label = MakeLabel(parent, name, left, 23, width, 64, text);
  label->setFont(DesignFont(kMsGothic, 64, true));
  PaintTextBlack(label);
  return label;
}

// The gradient word's design place and size, and the smallest it is drawn at to keep clear of
// the gear.
constexpr int kRoadLeft = 100;
constexpr int kRoadTop = 99;
constexpr int kRoadPixelSize = 32;
constexpr int kSmallestRoadPixelSize = 20;
// Between the gradient word and the gear number, so that the two never read as one.
constexpr int kRoadToGearGap = 6;

}  // namespace

void DashboardWindow::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(AppIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setFont(DesignFont(kTahoma, 11));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);
  // Hints show while the game has the focus, which is where the user is.
  setAttribute(Qt::WA_AlwaysShowToolTips);

  BuildReadouts();
  startStopButton_ = Place(new QPushButton(this), "Button1", 8, 108, 75, 22);
  startStopButton_->setProperty("Tag", 0);
  settingsPanel_ = new SettingsPanel(this, places_.aboutLink);
  BuildOptionsRow();
  BuildStatusBar();

  SetTabOrder();
  RetranslateUi();
}

void DashboardWindow::RetranslateUi() {
  setWindowTitle(PollingTag() == 0 ? tr("Dashwatch") : tr("Dashwatch - Active"));
  startStopButton_->setText(PollingTag() == 0 ? tr("Start") : tr("Stop"));
  settingsToggle_->setText(settingsPanel_->isHidden() ? tr("▲Settings") : tr("▼Settings"));
  ExplainSettingsToggle();
  speedGroup_->setTitle(MilesChosen() ? tr("Speed (mph)") : tr("Speed (km/h)"));
  speedGroup_->setToolTip(tr("Truck speed / speed limit"));
  cruiseGroup_->setTitle(tr("Cruise control set speed"));
  optionsButton_->setText(tr("Preferences…"));
  optionsAction_->setText(tr("Preferences…"));
  settingsPanel_->RetranslateUi();
  optionsDialog_->RetranslateUi();
  if (shownGradient_) ShowGradientWord(*shownGradient_);
  if (Shown(telemetry::Readout::CruiseSpeed).metric) Display(telemetry::Readout::CruiseSpeed);
  Display(telemetry::Readout::ConnectionStatus);
  NameStatusUnits();
  coDriverPanels_->Refresh(optionsDialog_->CoDriverChosen(), MilesChosen());
  if (!fetchFailure_.empty()) {
    statusPanels_[0]->setToolTip(FetchFailureTip(fetchFailure_, fetchUrl_));
  }
  AutoSizeLabels();
}

void DashboardWindow::ExplainSettingsToggle() {
  // Greyed while polling; hovered, it says how to reach the settings then.
  settingsToggle_->setToolTip(PollingTag() == 0 ? tr("Settings screen on/off")
                                                : tr("Press Stop first to open the settings"));
}

void DashboardWindow::ShowGradientWord(cues::Gradient gradient) {
  const QString word = texts::ProgramTexts::GradientWord(gradient);
  const int room = gearLabel_->x() - kRoadToGearGap - kRoadLeft;
  const QFont designFont = DesignFont(kTahoma, kRoadPixelSize);
  QFont font = designFont;
  while (font.pixelSize() > kSmallestRoadPixelSize &&
         QFontMetrics(font).horizontalAdvance(word) > room) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  gradientLabel_->setFont(font);
  gradientLabel_->setText(word);
  gradientLabel_->adjustSize();
  // A smaller word stands on the design word's baseline.
  gradientLabel_->move(kRoadLeft,
                       kRoadTop + QFontMetrics(designFont).ascent() - QFontMetrics(font).ascent());
}

void DashboardWindow::NameStatusUnits() {
  // The status bar shows bare numbers; its tooltips name their units.
  const bool usGallons = units_ == settings::UnitSystem::UsCustomary;
  statusPanels_[1]->setToolTip(usGallons ? tr("Fuel / tank capacity (US gallons)")
                                         : tr("Fuel / tank capacity (litres)"));
  statusPanels_[2]->setToolTip(MilesChosen() ? tr("Odometer (miles)") : tr("Odometer (km)"));
}

void DashboardWindow::AutoSizeLabels() {
  // The design's labels size themselves to their text in their font; the substitute faces
  // are wider or narrower than the design's, so the sizes come from the text, the
  // positions from the design.
  for (QLabel* label : {gradientLabel_, rpmLabel_, gearLabel_, speedLabel_, speedSlashLabel_,
                        limitLabel_, cruiseSpeedLabel_}) {
    label->adjustSize();
  }
}

void DashboardWindow::BuildReadouts() {
  settingsToggle_ = Place(new QToolButton(this), "SpeedButton1", 416, 108, 66, 22);
  settingsToggle_->setCheckable(true);
  settingsToggle_->setFocusPolicy(Qt::NoFocus);

  gradientLabel_ = MakeLabel(this, "Road", kRoadLeft, kRoadTop, 10, 39, {});
  gradientLabel_->setFont(DesignFont(kTahoma, kRoadPixelSize));
  rpmLabel_ = MakeLabel(this, "rpm", 280, 104, 9, 29, {});
  rpmLabel_->setFont(DesignFont(kUiGothic, 29));
  gearLabel_ = MakeLabel(this, "Gear", 216, 104, 9, 29, {});
  gearLabel_->setFont(DesignFont(kUiGothic, 29));

  speedGroup_ = MakeGroupBox(this, "GroupBox1", 8, 8, 289, 90);
  speedLabel_ = MakeBigReadout(speedGroup_, "Speed", 35, QStringLiteral(" - "), 99);
  speedSlashLabel_ = MakeBigReadout(speedGroup_, "Label4", 136, QStringLiteral("/"), 33);
  limitLabel_ = MakeBigReadout(speedGroup_, "Limit", 175, QStringLiteral(" - "), 99);

  cruiseGroup_ = MakeGroupBox(this, "GroupBox3", 312, 8, 170, 90);
  cruiseSpeedLabel_ = MakeBigReadout(cruiseGroup_, "CCSpeed", 35, QStringLiteral(" - "), 99);
}

void DashboardWindow::BuildOptionsRow() {
  // Below the design's settings panel, which has no room left, and shown with it; the
  // window's context menu reaches the dialog too, folded in or out.
  optionsRow_ = Place(new QWidget(this), "MoreSettings", 8, 477, 474, 25);
  optionsRow_->hide();
  optionsButton_ = Place(new QPushButton(optionsRow_), "OptionsButton", 350, 0, 113, 25);
  optionsDialog_ = new OptionsDialog(this);
  optionsAction_ = new QAction(this);
  optionsAction_->setObjectName(QStringLiteral("OptionsAction"));
  addAction(optionsAction_);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void DashboardWindow::BuildStatusBar() {
  struct PanelDesign {
    int width;
    Qt::Alignment alignment;
  };
  static constexpr std::array<PanelDesign, 5> kPanels = {{
      {120, Qt::AlignHCenter},
      {100, Qt::AlignHCenter},
      {80, Qt::AlignRight},
      {50, Qt::AlignHCenter},
      {50, Qt::AlignLeft},
  }};
  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar_->setSizeGripEnabled(false);
  statusBar_->setFont(QApplication::font("QStatusBar"));
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    auto* panel = new QLabel(statusBar_);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFixedWidth(kPanels[i].width);
    panel->setAlignment(kPanels[i].alignment | Qt::AlignVCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar_->addWidget(panel);
    statusPanels_[i] = panel;
  }
  coDriverPanels_.emplace(statusPanels_[3], statusPanels_[4]);
}

void DashboardWindow::SetTabOrder() {
  // The design's order: on the window Start/Stop, then the settings panel's controls, then
  // the button below the panel. Only the focusable controls take part.
  std::vector<QWidget*> chain = {startStopButton_};
  for (QWidget* control : settingsPanel_->TabChain()) chain.push_back(control);
  chain.push_back(optionsButton_);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    setTabOrder(chain[i - 1], chain[i]);
  }
}

}  // namespace dashwatch::window
