#pragma once

#include <optional>
#include <string>

#include <QCoreApplication>

#include "cues/GradientIndicator.h"
#include "session/ShownReadouts.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace dashwatch::window {

// The big readouts on the window: speed / limit, the cruise control's set speed, the gear,
// the engine speed and the road's word, each in the place and font of the window's design.
// A text is set only when it changes, so an unchanged readout costs no layout.
class ReadoutsPanel {
  Q_DECLARE_TR_FUNCTIONS(ReadoutsPanel)

 public:
  explicit ReadoutsPanel(QWidget* window);

  // The readouts of the window among these (the status bar's are left out).
  void Show(const session::ReadoutDisplays& readouts);
  // The gradient's word, drawn smaller where it would otherwise reach the gear.
  void ShowGradient(cues::Gradient gradient);
  // Sets every text in the current language; the speed caption names the units.
  void RetranslateUi(bool miles);

 private:
  void Show(const session::ReadoutDisplay& readout);
  void AutoSizeLabels();

  QLabel* gradientLabel_ = nullptr;
  QLabel* rpmLabel_ = nullptr;
  QLabel* gearLabel_ = nullptr;
  QGroupBox* speedGroup_ = nullptr;
  QLabel* speedLabel_ = nullptr;
  QLabel* speedSlashLabel_ = nullptr;
  QLabel* limitLabel_ = nullptr;
  QGroupBox* cruiseGroup_ = nullptr;
  QLabel* cruiseSpeedLabel_ = nullptr;
  // What the translated texts were made from, to make them again in another language.
  std::optional<std::string> cruiseText_;
  std::optional<cues::Gradient> shownGradient_;
};

}  // namespace dashwatch::window
