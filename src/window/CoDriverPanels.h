#pragma once

#include <optional>

#include <QPalette>

#include "cues/CoDriverWarnings.h"
#include "telemetry/TripReadings.h"

class QLabel;

namespace dashwatch::window {

// The co-driver's two status panels: the game's state or the time to the next rest stop, and
// the fuel range with the delivery's slack in its tooltip. It keeps the last readings, so the
// panels follow a change of language, units or subjects at once.
class CoDriverPanels {
 public:
  CoDriverPanels(QLabel* gamePanel, QLabel* rangePanel);

  void Show(const telemetry::TripReadings& trip, const cues::CoDriverChoices& shown, bool miles);
  // Shows the last readings again, in the current language and with these choices.
  void Refresh(const cues::CoDriverChoices& shown, bool miles);
  // Stop empties the game's panel; the range panel keeps its text as the readouts do.
  void EmptyGamePanel();
  // A cycle without a document: the game's state and the trip are not known any more.
  void Clear();
  // After Clear: nothing answers on this computer and a game has Dashwatch's plugin.
  void ShowGameNotRunning(const cues::CoDriverChoices& shown);

 private:
  void Render(const cues::CoDriverChoices& shown, bool miles);

  QLabel* gamePanel_;
  QLabel* rangePanel_;
  QPalette plain_;
  std::optional<telemetry::TripReadings> trip_;
  bool gamePanelEmptied_ = false;
  bool gameNotRunning_ = false;
  // What the panels were last made with; none after they were emptied.
  struct Rendering {
    cues::CoDriverChoices shown;
    bool miles = false;
    bool operator==(const Rendering&) const = default;
  };
  std::optional<Rendering> rendered_;
};

}  // namespace dashwatch::window
