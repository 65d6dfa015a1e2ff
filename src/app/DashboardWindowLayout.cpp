// Builds the controls of DashboardWindow as the window's design places them: positions and sizes
// in pixels within the parent's client area, never rescaled.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QToolButton>

#include "AboutLink.h"
#include "AppFonts.h"
#include "AppIcon.h"
#include "DashboardWindow.h"
#include "FetchFailureTip.h"
#include "Languages.h"
#include "ProgramTexts.h"

namespace dashwatch::app {

namespace {

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QString& text) {
  auto* label = Place(new QLabel(text, parent), name, left, top, width, height);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

void PaintTextBlack(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  widget->setPalette(palette);
}

// The big readouts: "ＭＳ ゴシック", 64 px, bold, black.
QLabel* MakeBigReadout(QWidget* parent, const char* name, int left, const QString& text,
                       int width) {
  QLabel* label = MakeLabel(parent, name, left, 23, width, 64, text);
  label->setFont(DesignFont(kMsGothic, 64, true));
  PaintTextBlack(label);
  return label;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, int left, int top, int width,
                        int height) {
  return Place(new QGroupBox(parent), name, left, top, width, height);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int width) {
  return Place(new QLineEdit(parent), name, 11, 16, width, 21);
}

// A check box draws its caption on one line; the design's reader switch wraps its caption
// within the width beside the indicator. Breaks go where the language allows one; nothing is
// dropped, so the caption without its line breaks is the text.
QString WrappedCaption(const QCheckBox* box, const QString& text) {
  QStyleOptionButton option;
  option.initFrom(box);
  const QStyle* style = box->style();
  const int beside = box->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) -
                     style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box) -
                     2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, box);
  QTextLayout layout(text, box->font());
  layout.beginLayout();
  QStringList lines;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(beside);
    lines << text.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return lines.join(u'\n');
}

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
  BuildConfig();
  BuildStatusBar();

  SetTabOrder();
  RetranslateUi();
}

void DashboardWindow::RetranslateUi() {
  setWindowTitle(PollingTag() == 0 ? tr("Dashwatch") : tr("Dashwatch - Active"));
  startStopButton_->setText(PollingTag() == 0 ? tr("Start") : tr("Stop"));
  settingsToggle_->setText(settingsPanel_->isHidden() ? tr("▲Settings") : tr("▼Settings"));
  settingsToggle_->setToolTip(tr("Settings screen on/off"));
  speedGroup_->setTitle(imperialUnits_ ? tr("Speed (mph)") : tr("Speed (km/h)"));
  speedGroup_->setToolTip(tr("Truck speed / speed limit"));
  cruiseGroup_->setTitle(tr("Cruise control set speed"));
  settingsPanel_->setTitle(tr("Settings"));
  addressGroup_->setTitle(tr("Telemetry server address"));
  portGroup_->setTitle(tr("Telemetry server port"));
  bouyomichanCheck_->setText(
      WrappedCaption(bouyomichanCheck_, tr("Also use Bouyomi-chan (on this PC only)")));
  bouyomichanPortGroup_->setTitle(tr("Bouyomi-chan port"));
  volumeCaption_->setText(tr("Sound volume"));
  soundTestButton_->setText(tr("Play test"));
  voiceTestButton_->setText(tr("Voice test"));
  systemVoiceCheck_->setText(tr("Speak with the system's voice"));
  overSpeedAlarmCheck_->setText(tr("Sound the over-speed alarm"));
  overSpeedAlarmCheck_->setToolTip(tr("This sound's volume is fixed"));
  versionCaption_->setText(tr("Version"));
  languageGroup_->setTitle(tr("Language"));
  languageChoice_->setItemText(0, tr("Automatic"));
  unitsGroup_->setTitle(tr("Units"));
  unitsChoice_->setItemText(0, tr("Metric (km/h, km, l)"));
  unitsChoice_->setItemText(1, tr("Imperial (mph, mi, gal)"));
  if (shownGradient_) gradientLabel_->setText(ProgramTexts::GradientWord(*shownGradient_));
  Display(telemetry::Readout::ConnectionStatus);
  if (!fetchFailure_.empty()) {
    statusPanels_[0]->setToolTip(FetchFailureTip(fetchFailure_, fetchUrl_));
  }
  AutoSizeLabels();
}

void DashboardWindow::AutoSizeLabels() {
  // The design's labels size themselves to their text in their font; the substitute faces
  // are wider or narrower than the design's, so the sizes come from the text, the
  // positions from the design. The copyright line wraps within its width.
  for (QLabel* label : {gradientLabel_, rpmLabel_, gearLabel_, speedLabel_, speedSlashLabel_,
                        limitLabel_, cruiseSpeedLabel_, volumeCaption_, volumePercentLabel_,
                        versionCaption_, versionLabel_, makerLink_}) {
    label->adjustSize();
  }
  copyrightLabel_->resize(copyrightLabel_->width(),
                          copyrightLabel_->heightForWidth(copyrightLabel_->width()));
}

void DashboardWindow::BuildReadouts() {
  settingsToggle_ = Place(new QToolButton(this), "SpeedButton1", 416, 108, 66, 22);
  settingsToggle_->setCheckable(true);
  settingsToggle_->setFocusPolicy(Qt::NoFocus);

  gradientLabel_ = MakeLabel(this, "Road", 100, 99, 10, 39, {});
  gradientLabel_->setFont(DesignFont(kTahoma, 32));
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

void DashboardWindow::BuildConfig() {
  settingsPanel_ = MakeGroupBox(this, "Config", 8, 144, 474, 329);
  settingsPanel_->hide();

  addressGroup_ = MakeGroupBox(settingsPanel_, "GroupBox5", 14, 16, 460, 49);
  addressEdit_ = MakeEdit(addressGroup_, "TMSAddress", 438);
  portGroup_ = MakeGroupBox(settingsPanel_, "GroupBox6", 14, 71, 156, 49);
  portEdit_ = MakeEdit(portGroup_, "TMSPort", 134);

  // Bouyomi-chan, reached on this PC at the port below, reads each new limit aloud.
  bouyomichanCheck_ = Place(new QCheckBox(settingsPanel_), "Bouyomichan", 14, 126, 187, 41);
  bouyomichanPortGroup_ = MakeGroupBox(settingsPanel_, "GroupBox7", 14, 173, 156, 49);
  bouyomichanPortEdit_ = MakeEdit(bouyomichanPortGroup_, "BYCPort", 134);

  volumeCaption_ = MakeLabel(settingsPanel_, "Label1", 14, 228, 91, 13, {});
  volumePercentLabel_ =
      MakeLabel(settingsPanel_, "VolumeLabel", 294, 231, 28, 13, QStringLiteral(" 50%"));
  volumePercentLabel_->setFont(DesignFont(kMsGothic, 13));
  PaintTextBlack(volumePercentLabel_);
  volumeSlider_ = Place(new QSlider(Qt::Horizontal, settingsPanel_), "Volume", 14, 247, 318, 42);
  volumeSlider_->setRange(0, 100);
  volumeSlider_->setPageStep(10);
  volumeSlider_->setTickInterval(10);
  volumeSlider_->setTickPosition(QSlider::TicksBelow);
  volumeSlider_->setValue(50);

  soundTestButton_ = Place(new QPushButton(settingsPanel_), "Button2", 350, 250, 113, 25);
  voiceTestButton_ = Place(new QPushButton(settingsPanel_), "VoiceTest", 350, 281, 113, 25);
  overSpeedAlarmCheck_ = Place(new QCheckBox(settingsPanel_), "SpeedOver", 14, 292, 227, 17);
  BuildAboutBox(settingsPanel_);
  BuildSpeechLanguageAndUnits();
}

void DashboardWindow::BuildSpeechLanguageAndUnits() {
  // Below the design's settings panel, which has no room left, and shown with it.
  moreSettings_ = Place(new QWidget(this), "MoreSettings", 8, 477, 474, 72);
  moreSettings_->hide();
  systemVoiceCheck_ = Place(new QCheckBox(moreSettings_), "SystemVoice", 14, 0, 449, 17);
  QWidget* const config = moreSettings_;
  languageGroup_ = MakeGroupBox(config, "LanguageGroup", 14, 23, 205, 49);
  languageChoice_ = Place(new QComboBox(languageGroup_), "LanguageChoice", 11, 16, 183, 21);
  languageChoice_->addItem({}, QString());  // automatic; its name follows the language
  for (const Language& language : ProgramLanguages()) {
    const QString code =
        QString::fromLatin1(language.code.data(), static_cast<qsizetype>(language.code.size()));
    languageChoice_->addItem(LanguageNameInItself(code), code);
  }
  unitsGroup_ = MakeGroupBox(config, "UnitsGroup", 223, 23, 205, 49);
  unitsChoice_ = Place(new QComboBox(unitsGroup_), "UnitsChoice", 11, 16, 183, 21);
  unitsChoice_->addItem({});  // metric
  unitsChoice_->addItem({});  // imperial
}

void DashboardWindow::BuildAboutBox(QWidget* config) {
  aboutPanel_ = Place(new QFrame(config), "Panel1", 223, 71, 240, 149);
  aboutPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  aboutPanel_->setFont(DesignFont(kTahoma, 21));
  versionCaption_ = MakeLabel(aboutPanel_, "Label2", 40, 8, 69, 25, {});
  versionLabel_ =
      MakeLabel(aboutPanel_, "Version", 136, 8, 54, 25, QStringLiteral(DASHWATCH_VERSION_TEXT));
  copyrightLabel_ =
      MakeLabel(aboutPanel_, "Label3", 12, 56, 221, 36, QStringLiteral(DASHWATCH_COPYRIGHT));
  copyrightLabel_->setFont(DesignFont(kTahoma, 15));
  copyrightLabel_->setWordWrap(true);

  const AboutLink link = ProgramAboutLink();
  makerLink_ =
      MakeLabel(aboutPanel_, "LinkLabel1", 60, 114, 107, 19,
                QStringLiteral("<a href=\"%1\">%2</a>")
                    .arg(link.target.toString().toHtmlEscaped(), link.text.toHtmlEscaped()));
  makerLink_->setTextFormat(Qt::RichText);
  makerLink_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  makerLink_->setOpenExternalLinks(false);
  // The window's font, not the panel's: the link's design height (19) holds no 21 px text.
  makerLink_->setFont(DesignFont(kTahoma, 11));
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
}

void DashboardWindow::SetTabOrder() {
  // The design's order: on the window Start/Stop, the settings panel, the speed group, the
  // cruise group; within the panel the address, the port, the reader switch and its port,
  // the volume, the About box, the sound test, the alarm switch; then the voice test and
  // the controls below the panel. Only the focusable controls inside them take part.
  const std::array<QWidget*, 13> chain = {
      startStopButton_,  addressEdit_,    portEdit_,        bouyomichanCheck_, bouyomichanPortEdit_,
      volumeSlider_,     makerLink_,      soundTestButton_, voiceTestButton_,  overSpeedAlarmCheck_,
      systemVoiceCheck_, languageChoice_, unitsChoice_};
  for (std::size_t i = 1; i < chain.size(); ++i) {
    setTabOrder(chain[i - 1], chain[i]);
  }
}

}  // namespace dashwatch::app
