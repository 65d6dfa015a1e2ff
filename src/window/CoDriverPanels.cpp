#include "CoDriverPanels.h"

#include <QLabel>

#include "texts/CoDriverTexts.h"

namespace dashwatch::window {

namespace {

// A dark red that reads on the light status bars of both styles.
QColor WarningColor() {
  return {0xB0, 0x00, 0x00};
}

// What is already on show is left alone: a palette set again repaints the panel.
void ShowPanel(QLabel* label, const texts::CoDriverTexts::Panel& panel, const QPalette& plain) {
  if (label->text() != panel.text) label->setText(panel.text);
  if (label->toolTip() != panel.tip) label->setToolTip(panel.tip);
  QPalette palette = plain;
  if (panel.marked) palette.setColor(QPalette::WindowText, WarningColor());
  if (label->palette() != palette) label->setPalette(palette);
}

}  // namespace

CoDriverPanels::CoDriverPanels(QLabel* gamePanel, QLabel* rangePanel)
    : gamePanel_(gamePanel), rangePanel_(rangePanel), plain_(gamePanel->palette()) {}

void CoDriverPanels::Show(const telemetry::TripReadings& trip, const cues::CoDriverChoices& shown,
                          bool miles) {
  // The same readings as the last cycle's show the same texts: nothing to make again.
  const bool same = trip_ == trip && !gamePanelEmptied_ && rendered_ == Rendering{shown, miles};
  trip_ = trip;
  gamePanelEmptied_ = false;
  gameNotRunning_ = false;
  if (!same) Render(shown, miles);
}

void CoDriverPanels::Refresh(const cues::CoDriverChoices& shown, bool miles) {
  if (trip_) Render(shown, miles);
  if (gameNotRunning_) ShowGameNotRunning(shown);
}

void CoDriverPanels::EmptyGamePanel() {
  gamePanelEmptied_ = true;
  gameNotRunning_ = false;
  rendered_.reset();
  ShowPanel(gamePanel_, {}, plain_);
}

void CoDriverPanels::Clear() {
  trip_.reset();
  rendered_.reset();
  gameNotRunning_ = false;
  ShowPanel(gamePanel_, {}, plain_);
  ShowPanel(rangePanel_, {}, plain_);
}

void CoDriverPanels::ShowGameNotRunning(const cues::CoDriverChoices& shown) {
  gameNotRunning_ = true;
  ShowPanel(gamePanel_, texts::CoDriverTexts::GameNotRunningPanel(shown), plain_);
}

void CoDriverPanels::Render(const cues::CoDriverChoices& shown, bool miles) {
  using texts::CoDriverTexts;
  rendered_ = Rendering{shown, miles};
  if (!gamePanelEmptied_) {
    ShowPanel(gamePanel_, CoDriverTexts::GamePanel(*trip_, shown), plain_);
  }
  ShowPanel(rangePanel_, CoDriverTexts::RangePanel(*trip_, shown, miles), plain_);
}

}  // namespace dashwatch::window
