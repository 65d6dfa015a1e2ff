#include "OptionsDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include "texts/Languages.h"

namespace dashwatch::window {

namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A choice in a titled group, as the settings panel shows its fields.
QComboBox* MakeChoice(QGroupBox* group, const char* groupName, const char* choiceName) {
  group->setObjectName(QString::fromLatin1(groupName));
  auto* choice = new QComboBox(group);
  choice->setObjectName(QString::fromLatin1(choiceName));
  choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  (new QVBoxLayout(group))->addWidget(choice);
  return choice;
}

// The widest item decides the choice's width, so that none is cut in any language (the
// combo box's own measure of its contents comes out a few pixels short in some faces).
void FitToWidestItem(QComboBox* choice) {
  int widest = 0;
  for (int i = 0; i < choice->count(); ++i) {
    QStyleOptionComboBox option;
    option.initFrom(choice);
    option.currentText = choice->itemText(i);
    const QSize text(choice->fontMetrics().horizontalAdvance(choice->itemText(i)),
                     choice->fontMetrics().height());
    widest = std::max(
        widest,
        choice->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, choice).width());
  }
  choice->setMinimumWidth(widest);
}

QCheckBox* MakeCheck(QGroupBox* group, const char* name) {
  auto* check = new QCheckBox(group);
  check->setObjectName(QString::fromLatin1(name));
  group->layout()->addWidget(check);
  return check;
}

}  // namespace

OptionsDialog::OptionsDialog(QWidget* window) : QDialog(window) {
  setObjectName(QStringLiteral("OptionsDialog"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  systemVoiceCheck_ = new QCheckBox(this);
  systemVoiceCheck_->setObjectName(QStringLiteral("SystemVoice"));
  languageGroup_ = new QGroupBox(this);
  languageChoice_ = MakeChoice(languageGroup_, "LanguageGroup", "LanguageChoice");
  languageChoice_->addItem({}, QString());  // automatic; its name follows the language
  for (const texts::Language& language : texts::ProgramLanguages()) {
    const QString code =
        QString::fromLatin1(language.code.data(), static_cast<qsizetype>(language.code.size()));
    languageChoice_->addItem(texts::LanguageNameInItself(code), code);
  }
  unitsGroup_ = new QGroupBox(this);
  unitsChoice_ = MakeChoice(unitsGroup_, "UnitsGroup", "UnitsChoice");
  for (const auto units : {settings::UnitSystem::Metric, settings::UnitSystem::UkImperial,
                           settings::UnitSystem::UsCustomary}) {
    unitsChoice_->addItem({}, static_cast<int>(units));  // named in RetranslateUi
  }

  coDriverGroup_ = new QGroupBox(this);
  coDriverGroup_->setObjectName(QStringLiteral("CoDriverGroup"));
  new QVBoxLayout(coDriverGroup_);
  restStopCheck_ = MakeCheck(coDriverGroup_, "RestStopCheck");
  fuelCheck_ = MakeCheck(coDriverGroup_, "FuelRangeCheck");
  deadlineCheck_ = MakeCheck(coDriverGroup_, "DeadlineCheck");

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* choices = new QHBoxLayout;
  choices->addWidget(languageGroup_);
  choices->addWidget(unitsGroup_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(systemVoiceCheck_);
  layout->addWidget(coDriverGroup_);
  layout->addStretch();
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void OptionsDialog::RetranslateUi() {
  setWindowTitle(tr("Dashwatch preferences"));
  systemVoiceCheck_->setText(tr("Speak with the system's voice"));
  languageGroup_->setTitle(tr("Language"));
  languageChoice_->setItemText(0, tr("Automatic"));
  unitsGroup_->setTitle(tr("Units"));
  unitsChoice_->setItemText(0, tr("Metric (km/h, km, l)"));
  unitsChoice_->setItemText(1, tr("UK (mph, mi, l)"));
  unitsChoice_->setItemText(2, tr("US (mph, mi, gal)"));
  coDriverGroup_->setTitle(tr("Co-driver: shown, and said by the voice chosen"));
  restStopCheck_->setText(tr("Time to the next rest stop"));
  fuelCheck_->setText(tr("Fuel range"));
  deadlineCheck_->setText(tr("Delivery deadline"));
  FitToWidestItem(languageChoice_);
  FitToWidestItem(unitsChoice_);
}

void OptionsDialog::Load(const settings::SettingsValues& values) {
  languageChoice_->setCurrentIndex(std::max(
      0, languageChoice_->findData(texts::KnownLanguageOrAutomatic(FromUtf8(values.Language)))));
  unitsChoice_->setCurrentIndex(
      std::max(0, unitsChoice_->findData(static_cast<int>(values.Units))));
  systemVoiceCheck_->setChecked(values.SystemVoice);
  restStopCheck_->setChecked(values.RestStop);
  fuelCheck_->setChecked(values.FuelRange);
  deadlineCheck_->setChecked(values.Deadline);
}

void OptionsDialog::Store(settings::SettingsValues& values) const {
  values.Language = LanguageChosen().toStdString();
  values.Units = UnitsChosen();
  values.SystemVoice = SystemVoiceChosen();
  const cues::CoDriverChoices coDriver = CoDriverChosen();
  values.RestStop = coDriver.restStop;
  values.FuelRange = coDriver.fuel;
  values.Deadline = coDriver.deadline;
}

QString OptionsDialog::LanguageChosen() const {
  return languageChoice_->currentData().toString();
}

settings::UnitSystem OptionsDialog::UnitsChosen() const {
  return static_cast<settings::UnitSystem>(unitsChoice_->currentData().toInt());
}

bool OptionsDialog::SystemVoiceChosen() const {
  return systemVoiceCheck_->isChecked();
}

cues::CoDriverChoices OptionsDialog::CoDriverChosen() const {
  return {restStopCheck_->isChecked(), fuelCheck_->isChecked(), deadlineCheck_->isChecked()};
}

void OptionsDialog::ShowSystemVoiceFailure(const QString& tip) {
  systemVoiceCheck_->setToolTip(tip);
}

}  // namespace dashwatch::window
