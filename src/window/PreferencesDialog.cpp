/*
 * Builds the preferences dialog and carries each edit into the live settings. The constructor
 * loads the settings into the controls before it connects them; from then on an edit runs
 * OnEdited, which copies the current values, lets Store overwrite the dialog's part and passes the
 * result to Change. The dialog's own titles and labels stay blank until RetranslateUi runs, so
 * that must happen before the dialog is first shown.
 */
#include "PreferencesDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include "GamePluginSection.h"
#include "HandlerGuard.h"
#include "texts/Languages.h"
#include "texts/Utf8Text.h"

namespace dashwatch::window {

namespace {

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
    // The style adds the frame and the arrow to the bare text size, so this compares widths of the
    // whole control.
    widest = std::max(
        widest,
        choice->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, choice).width());
  }
  // Replaces the earlier minimum instead of only raising it, so the choice can become narrower
  // again in a language with shorter names.
  choice->setMinimumWidth(widest);
}

QCheckBox* MakeCheck(QGroupBox* group, const char* name) {
  auto* check = new QCheckBox(group);
  check->setObjectName(QString::fromLatin1(name));
  // The group must already have its layout, since layout() is null without one.
  group->layout()->addWidget(check);
  return check;
}

}  // namespace

PreferencesDialog::PreferencesDialog(QWidget* window, session::LiveSettings& settings,
                                     session::GamePlugins& games)
    : QDialog(window), settings_(settings) {
  setObjectName(QStringLiteral("PreferencesDialog"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  systemVoiceCheck_ = new QCheckBox(this);
  systemVoiceCheck_->setObjectName(QStringLiteral("SystemVoice"));
  languageGroup_ = new QGroupBox(this);
  languageChoice_ = MakeChoice(languageGroup_, "LanguageGroup", "LanguageChoice");
  // Must stay the first item: RetranslateUi names item 0, and Load falls back to it.
  languageChoice_->addItem({}, QString());  // automatic; its name follows the language
  for (const texts::Language& language : texts::ProgramLanguages()) {
    const QString code =
        QString::fromLatin1(language.code.data(), static_cast<qsizetype>(language.code.size()));
    languageChoice_->addItem(texts::LanguageNameInItself(code), code);
  }
  unitsGroup_ = new QGroupBox(this);
  unitsChoice_ = MakeChoice(unitsGroup_, "UnitsGroup", "UnitsChoice");
  // RetranslateUi names these items by position, 0 to 2, so the two orders must match. Load and
  // Store go by the enum value kept as item data, not by position.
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
  gameSection_ = new GamePluginSection(this, games);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so the button box emits rejected; reject() hides the dialog and
  // does not delete it.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* choices = new QHBoxLayout;
  choices->addWidget(languageGroup_);
  choices->addWidget(unitsGroup_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(systemVoiceCheck_);
  layout->addWidget(coDriverGroup_);
  layout->addWidget(gameSection_);
  layout->addStretch();
  layout->addWidget(buttons);
  // Ties the dialog to its size hint: it grows or shrinks with the translated texts, and the user
  // cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Comes before the connections below: setting the controls emits their change signals, and
  // OnEdited would then write back values that are only partly loaded.
  Load(settings_.Values());
  const auto edited = [this] { RunGuarded([this] { OnEdited(); }); };
  connect(languageChoice_, &QComboBox::currentIndexChanged, this, edited);
  connect(unitsChoice_, &QComboBox::currentIndexChanged, this, edited);
  for (QCheckBox* check : {systemVoiceCheck_, restStopCheck_, fuelCheck_, deadlineCheck_}) {
    connect(check, &QCheckBox::toggled, this, edited);
  }
}

void PreferencesDialog::OnEdited() {
  // Starts from a copy of all current values because Store fills in only the dialog's fields; the
  // others pass through unchanged.
  settings::SettingsValues values = settings_.Values();
  Store(values);
  settings_.Change(values);
}

void PreferencesDialog::RetranslateUi() {
  setWindowTitle(tr("Dashwatch preferences"));
  systemVoiceCheck_->setText(tr("Speak with the system's voice"));
  languageGroup_->setTitle(tr("Language"));
  // Renaming an item leaves the current index as it is, so a language change does not count as an
  // edit.
  languageChoice_->setItemText(0, tr("Automatic"));
  unitsGroup_->setTitle(tr("Units"));
  unitsChoice_->setItemText(0, tr("Metric (km/h, km, l)"));
  unitsChoice_->setItemText(1, tr("UK (mph, mi, l)"));
  unitsChoice_->setItemText(2, tr("US (mph, mi, gal)"));
  coDriverGroup_->setTitle(tr("Co-driver: shown, and said by the voice chosen"));
  restStopCheck_->setText(tr("Time to the next rest stop"));
  fuelCheck_->setText(tr("Fuel range"));
  deadlineCheck_->setText(tr("Delivery deadline"));
  gameSection_->RetranslateUi();
  // Follows the renaming above because the width is measured from the item texts.
  FitToWidestItem(languageChoice_);
  FitToWidestItem(unitsChoice_);
}

void PreferencesDialog::Load(const settings::SettingsValues& values) {
  // findData gives -1 for a code that is not in the list; max turns that into item 0, automatic,
  // where -1 would leave the choice empty.
  languageChoice_->setCurrentIndex(
      std::max(0, languageChoice_->findData(
                      texts::KnownLanguageOrAutomatic(texts::FromUtf8(values.Language)))));
  // A unit value without an item is likewise shown as item 0, Metric.
  unitsChoice_->setCurrentIndex(
      std::max(0, unitsChoice_->findData(static_cast<int>(values.Units))));
  systemVoiceCheck_->setChecked(values.SystemVoice);
  restStopCheck_->setChecked(values.RestStop);
  fuelCheck_->setChecked(values.FuelRange);
  deadlineCheck_->setChecked(values.Deadline);
}

void PreferencesDialog::Store(settings::SettingsValues& values) const {
  // The automatic item carries an empty string as its data, so that choice is stored as an empty
  // Language.
  values.Language = languageChoice_->currentData().toString().toStdString();
  values.Units = static_cast<settings::UnitSystem>(unitsChoice_->currentData().toInt());
  values.SystemVoice = systemVoiceCheck_->isChecked();
  values.RestStop = restStopCheck_->isChecked();
  values.FuelRange = fuelCheck_->isChecked();
  values.Deadline = deadlineCheck_->isChecked();
}

void PreferencesDialog::ShowSystemVoiceFailure(const QString& tip) {
  // An empty tip takes the tooltip away.
  systemVoiceCheck_->setToolTip(tip);
}

}  // namespace dashwatch::window
