#include "SettingsPanel.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include "AppFonts.h"
#include "DesignPlacement.h"
#include "HandlerGuard.h"
#include "texts/Utf8Text.h"

namespace dashwatch::window {

namespace {

// A check box draws its caption on one line; the design's reader switch wraps its caption
// within the width beside the indicator. Breaks go where the language allows one, never at a
// hyphen ("Bouyomi-/chan" would read as two words); nothing is dropped, so the caption without
// its line breaks is the text.
QString WrappedCaption(const QCheckBox* box, const QString& caption) {
  constexpr char16_t kNonBreakingHyphen = u'\u2011';
  const QString text = QString(caption).replace(u'-', kNonBreakingHyphen);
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
  return lines.join(u'\n').replace(kNonBreakingHyphen, u'-');
}

}  // namespace

SettingsPanel::SettingsPanel(QWidget* window, session::LiveSettings& settings,
                             const AboutLink& aboutLink)
    : QGroupBox(window), settings_(settings) {
  Place(this, "Config");
  hide();

  addressGroup_ = MakeGroupBox(this, "GroupBox5");
  addressEdit_ = MakeEdit(addressGroup_, "TMSAddress");
  portGroup_ = MakeGroupBox(this, "GroupBox6");
  portEdit_ = MakeEdit(portGroup_, "TMSPort");

  // Bouyomi-chan, reached on this PC at the port below, reads each new limit aloud.
  bouyomichanCheck_ = Place(new QCheckBox(this), "Bouyomichan");
  bouyomichanPortGroup_ = MakeGroupBox(this, "GroupBox7");
  bouyomichanPortEdit_ = MakeEdit(bouyomichanPortGroup_, "BYCPort");

  volumeCaption_ = MakeLabel(this, "Label1");
  volumePercentLabel_ = MakeLabel(this, "VolumeLabel", QStringLiteral(" 50%"));
  volumePercentLabel_->setFont(DesignFont(kMsGothic, 13));
  PaintTextBlack(volumePercentLabel_);
  volumeSlider_ = Place(new QSlider(Qt::Horizontal, this), "Volume");
  volumeSlider_->setRange(0, 100);
  volumeSlider_->setPageStep(10);
  volumeSlider_->setTickInterval(10);
  volumeSlider_->setTickPosition(QSlider::TicksBelow);
  volumeSlider_->setValue(50);
  // valueChanged fires only when the position really changes, also when the program sets it.
  connect(volumeSlider_, &QSlider::valueChanged, this,
          [this] { RunGuarded([this] { OnVolumeChanged(); }); });

  soundTestButton_ = Place(new QPushButton(this), "Button2");
  voiceTestButton_ = Place(new QPushButton(this), "VoiceTest");
  overSpeedAlarmCheck_ = Place(new QCheckBox(this), "SpeedOver");
  BuildAboutBox(aboutLink);
  Load(settings_.Values());
  FollowEdits();
  // The slider holds 0 to 100: a volume outside is written back as it shows it.
  OnEdited();
}

void SettingsPanel::FollowEdits() {
  const auto edited = [this] { RunGuarded([this] { OnEdited(); }); };
  for (QLineEdit* edit : {addressEdit_, portEdit_, bouyomichanPortEdit_}) {
    connect(edit, &QLineEdit::textChanged, this, edited);
  }
  for (QCheckBox* check : {bouyomichanCheck_, overSpeedAlarmCheck_}) {
    connect(check, &QCheckBox::toggled, this, edited);
  }
  connect(volumeSlider_, &QSlider::valueChanged, this, edited);
}

void SettingsPanel::OnEdited() {
  settings::SettingsValues values = settings_.Values();
  Store(values);
  settings_.Change(values);
}

void SettingsPanel::BuildAboutBox(const AboutLink& aboutLink) {
  aboutPanel_ = Place(new QFrame(this), "Panel1");
  aboutPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  aboutPanel_->setFont(DesignFont(kTahoma, 21));
  versionCaption_ = MakeLabel(aboutPanel_, "Label2");
  versionLabel_ = MakeLabel(aboutPanel_, "Version", QStringLiteral(DASHWATCH_VERSION_TEXT));
  copyrightLabel_ = MakeLabel(aboutPanel_, "Label3", QStringLiteral(DASHWATCH_COPYRIGHT));
  copyrightLabel_->setFont(DesignFont(kTahoma, 15));
  copyrightLabel_->setWordWrap(true);

  makerLink_ = MakeLabel(
      aboutPanel_, "LinkLabel1",
      QStringLiteral("<a href=\"%1\">%2</a>")
          .arg(aboutLink.target.toString().toHtmlEscaped(), aboutLink.text.toHtmlEscaped()));
  makerLink_->setTextFormat(Qt::RichText);
  makerLink_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  makerLink_->setOpenExternalLinks(false);
  // The window's font, not the panel's: the link's design height (19) holds no 21 px text.
  makerLink_->setFont(DesignFont(kTahoma, 11));
  connect(makerLink_, &QLabel::linkActivated, this, [target = aboutLink.target] {
    RunGuarded([&target] { QDesktopServices::openUrl(target); });
  });
}

void SettingsPanel::RetranslateUi() {
  setTitle(tr("Settings"));
  addressGroup_->setTitle(tr("Telemetry server address"));
  portGroup_->setTitle(tr("Telemetry server port"));
  bouyomichanCheck_->setText(
      WrappedCaption(bouyomichanCheck_, tr("Also use Bouyomi-chan (on this PC only)")));
  bouyomichanPortGroup_->setTitle(tr("Bouyomi-chan port"));
  volumeCaption_->setText(tr("Sound volume"));
  soundTestButton_->setText(tr("Play test"));
  voiceTestButton_->setText(tr("Voice test"));
  overSpeedAlarmCheck_->setText(tr("Sound the over-speed alarm"));
  overSpeedAlarmCheck_->setToolTip(tr("This sound's volume is fixed"));
  versionCaption_->setText(tr("Version"));
  AutoSizeLabels();
}

void SettingsPanel::AutoSizeLabels() {
  // The design's labels size themselves to their text in their font; the substitute faces
  // are wider or narrower than the design's, so the sizes come from the text, the
  // positions from the design. The copyright line wraps within its width.
  for (QLabel* label :
       {volumeCaption_, volumePercentLabel_, versionCaption_, versionLabel_, makerLink_}) {
    label->adjustSize();
  }
  copyrightLabel_->resize(copyrightLabel_->width(),
                          copyrightLabel_->heightForWidth(copyrightLabel_->width()));
}

void SettingsPanel::OnVolumeChanged() {
  volumePercentLabel_->setText(QStringLiteral("%1%").arg(volumeSlider_->value()));
  volumePercentLabel_->adjustSize();
}

void SettingsPanel::Load(const settings::SettingsValues& values) {
  addressEdit_->setText(texts::FromUtf8(values.Adress));
  portEdit_->setText(texts::FromUtf8(values.Port));
  bouyomichanCheck_->setChecked(values.Bouyomichan);
  bouyomichanPortEdit_->setText(texts::FromUtf8(values.BouyomichanPort));
  volumeSlider_->setValue(values.SEVolume);  // clamped to 0..100 by the slider
  overSpeedAlarmCheck_->setChecked(values.SpeedOver);
}

void SettingsPanel::Store(settings::SettingsValues& values) const {
  values.Adress = addressEdit_->text().toStdString();
  values.Port = portEdit_->text().toStdString();
  values.Bouyomichan = bouyomichanCheck_->isChecked();
  values.BouyomichanPort = bouyomichanPortEdit_->text().toStdString();
  values.SEVolume = volumeSlider_->value();
  values.SpeedOver = overSpeedAlarmCheck_->isChecked();
}

void SettingsPanel::ShowBouyomiChanFailure(const QString& tip) {
  bouyomichanCheck_->setToolTip(tip);
}

std::vector<QWidget*> SettingsPanel::TabChain() const {
  // Within the panel: the address, the port, the reader switch and its port, the volume, the
  // About box, the sound test, the voice test, the alarm switch.
  return {addressEdit_, portEdit_,        bouyomichanCheck_, bouyomichanPortEdit_, volumeSlider_,
          makerLink_,   soundTestButton_, voiceTestButton_,  overSpeedAlarmCheck_};
}

}  // namespace dashwatch::window
