// Builds the controls of DashboardWindow as the window's design places them: positions and sizes
// in pixels within the parent's client area, never rescaled.
#include <vector>

#include <QAction>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

#include "AppFonts.h"
#include "AppIcon.h"
#include "DashboardWindow.h"
#include "DesignPlacement.h"
#include "PreferencesDialog.h"
#include "SettingsPanel.h"

namespace dashwatch::window {

void DashboardWindow::BuildControls(const AboutLink& aboutLink) {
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

  settingsToggle_ = Place(new QToolButton(this), "SpeedButton1");
  settingsToggle_->setCheckable(true);
  settingsToggle_->setFocusPolicy(Qt::NoFocus);
  readouts_.emplace(this);
  startStopButton_ = Place(new QPushButton(this), "Button1");
  settingsPanel_ = new SettingsPanel(this, session_.Settings(), aboutLink);
  BuildOptionsRow();
  statusBar_.emplace(this);
  frame_.emplace(*this, *optionsRow_, *statusBar_);

  SetTabOrder();
  RetranslateUi();
}

void DashboardWindow::RetranslateUi() {
  const bool polling = session_.Polling();
  const settings::SettingsValues& chosen = session_.Settings().Values();
  setWindowTitle(polling ? tr("Dashwatch - Active") : tr("Dashwatch"));
  startStopButton_->setText(polling ? tr("Stop") : tr("Start"));
  settingsToggle_->setText(settingsPanel_->isHidden() ? tr("▲Settings") : tr("▼Settings"));
  ExplainSettingsToggle();
  preferencesButton_->setText(tr("Preferences…"));
  preferencesAction_->setText(tr("Preferences…"));
  settingsPanel_->RetranslateUi();
  preferencesDialog_->RetranslateUi();
  readouts_->RetranslateUi(chosen.Units != settings::UnitSystem::Metric);
  statusBar_->RetranslateUi(chosen);
}

void DashboardWindow::ExplainSettingsToggle() {
  // Greyed while polling; hovered, it says how to reach the settings then.
  settingsToggle_->setToolTip(session_.Polling() ? tr("Press Stop first to open the settings")
                                                 : tr("Settings screen on/off"));
}

void DashboardWindow::BuildOptionsRow() {
  // Below the design's settings panel, which has no room left, and shown with it; the
  // window's context menu reaches the dialog too, folded in or out.
  optionsRow_ = Place(new QWidget(this), "MoreSettings");
  optionsRow_->hide();
  preferencesButton_ = Place(new QPushButton(optionsRow_), "PreferencesButton");
  preferencesDialog_ = new PreferencesDialog(this, session_.Settings(), session_.Games());
  preferencesAction_ = new QAction(this);
  preferencesAction_->setObjectName(QStringLiteral("PreferencesAction"));
  addAction(preferencesAction_);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void DashboardWindow::SetTabOrder() {
  // The design's order: on the window Start/Stop, then the settings panel's controls, then
  // the button below the panel. Only the focusable controls take part.
  std::vector<QWidget*> chain = {startStopButton_};
  for (QWidget* control : settingsPanel_->TabChain()) chain.push_back(control);
  chain.push_back(preferencesButton_);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    setTabOrder(chain[i - 1], chain[i]);
  }
}

}  // namespace dashwatch::window
