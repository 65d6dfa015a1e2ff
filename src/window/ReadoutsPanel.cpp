#include "ReadoutsPanel.h"

#include <map>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include "AppFonts.h"
#include "DesignPlacement.h"
#include "texts/ProgramTexts.h"
#include "texts/Utf8Text.h"

namespace dashwatch::window {

namespace {

// The big readouts: "ＭＳ ゴシック", 64 px, bold, black.
QLabel* MakeBigReadout(QWidget* parent, const char* name, const QString& text) {
  QLabel* label = MakeLabel(parent, name, text);
  label->setFont(DesignFont(kMsGothic, 64, true));
  PaintTextBlack(label);
  return label;
}

// Whether every digit of the face is as wide as every other (tabular figures, as readout
// faces have), measured once per face.
bool HasTabularDigits(const QFont& font) {
  static std::map<QString, bool> known;
  const auto [at, isNew] = known.try_emplace(font.key(), true);
  if (isNew) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("0"));
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
      at->second = at->second && metrics.horizontalAdvance(QChar(digit)) == width;
    }
  }
  return at->second;
}

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Whether the label's size would stay: the new text differs from the shown one only in
// digits, which in its face are all as wide. A speed or an engine speed changes so.
bool SizeStays(const QLabel* label, const QString& text) {
  const QString& shown = label->text();
  if (shown.size() != text.size()) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (shown[i] != text[i] && !(IsDigit(shown[i]) && IsDigit(text[i]))) return false;
  }
  return HasTabularDigits(label->font());
}

// Labels size themselves to their text, as the design's labels do. An unchanged text is
// left alone, and one that cannot change the size is not measured: measuring shapes the
// text, which is most of what a cycle costs the window.
void SetLabelText(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  const bool sizeStays = SizeStays(label, text);
  label->setText(text);
  if (!sizeStays) label->adjustSize();
}

// The gradient word's design size, and the smallest it is drawn at to keep clear of the gear.
constexpr int kRoadPixelSize = 32;
constexpr int kSmallestRoadPixelSize = 20;
// Between the gradient word and the gear number, so that the two never read as one.
constexpr int kRoadToGearGap = 6;

}  // namespace

ReadoutsPanel::ReadoutsPanel(QWidget* window) {
  gradientLabel_ = MakeLabel(window, "Road");
  gradientLabel_->setFont(DesignFont(kTahoma, kRoadPixelSize));
  rpmLabel_ = MakeLabel(window, "rpm");
  rpmLabel_->setFont(DesignFont(kUiGothic, 29));
  gearLabel_ = MakeLabel(window, "Gear");
  gearLabel_->setFont(DesignFont(kUiGothic, 29));

  speedGroup_ = MakeGroupBox(window, "GroupBox1");
  speedLabel_ = MakeBigReadout(speedGroup_, "Speed", QStringLiteral(" - "));
  speedSlashLabel_ = MakeBigReadout(speedGroup_, "Label4", QStringLiteral("/"));
  limitLabel_ = MakeBigReadout(speedGroup_, "Limit", QStringLiteral(" - "));

  cruiseGroup_ = MakeGroupBox(window, "GroupBox3");
  cruiseSpeedLabel_ = MakeBigReadout(cruiseGroup_, "CCSpeed", QStringLiteral(" - "));
}

void ReadoutsPanel::Show(const session::ReadoutDisplays& readouts) {
  for (const session::ReadoutDisplay& readout : readouts) Show(readout);
}

void ReadoutsPanel::Show(const session::ReadoutDisplay& readout) {
  const QString text = texts::FromUtf8(readout.text);
  switch (readout.readout) {
    case telemetry::Readout::Speed:
      SetLabelText(speedLabel_, text);
      return;
    case telemetry::Readout::CruiseSpeed:
      cruiseText_ = readout.text;
      SetLabelText(cruiseSpeedLabel_, texts::ProgramTexts::CruiseReadout(readout.text));
      return;
    case telemetry::Readout::Gear:
      SetLabelText(gearLabel_, text);
      return;
    case telemetry::Readout::EngineRpm:
      SetLabelText(rpmLabel_, text);
      return;
    case telemetry::Readout::Limit:
      SetLabelText(limitLabel_, text);
      return;
    case telemetry::Readout::ConnectionStatus:
    case telemetry::Readout::Fuel:
    case telemetry::Readout::Odometer:
      return;  // the status bar's
  }
}

void ReadoutsPanel::ShowGradient(cues::Gradient gradient) {
  if (shownGradient_ == gradient) return;
  shownGradient_ = gradient;
  const QString word = texts::ProgramTexts::GradientWord(gradient);
  const QPoint design = DesignGeometry("Road").topLeft();
  const int room = gearLabel_->x() - kRoadToGearGap - design.x();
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
  gradientLabel_->move(
      design.x(), design.y() + QFontMetrics(designFont).ascent() - QFontMetrics(font).ascent());
}

void ReadoutsPanel::RetranslateUi(bool miles) {
  speedGroup_->setTitle(miles ? tr("Speed (mph)") : tr("Speed (km/h)"));
  speedGroup_->setToolTip(tr("Truck speed / speed limit"));
  cruiseGroup_->setTitle(tr("Cruise control set speed"));
  if (const auto gradient = std::exchange(shownGradient_, std::nullopt)) ShowGradient(*gradient);
  if (cruiseText_) {
    SetLabelText(cruiseSpeedLabel_, texts::ProgramTexts::CruiseReadout(*cruiseText_));
  }
  AutoSizeLabels();
}

void ReadoutsPanel::AutoSizeLabels() {
  // The design's labels size themselves to their text in their font; the substitute faces
  // are wider or narrower than the design's, so the sizes come from the text, the
  // positions from the design.
  for (QLabel* label : {gradientLabel_, rpmLabel_, gearLabel_, speedLabel_, speedSlashLabel_,
                        limitLabel_, cruiseSpeedLabel_}) {
    label->adjustSize();
  }
}

}  // namespace dashwatch::window
