/*
 * Shows one row per game found, with its folder, the state of its plugins and buttons to install
 * or remove them. The games belong to games_; the section keeps only the widgets and each row's
 * folder, in the same order as the games. A gamesChanged signal leads to Rebuild, which replaces
 * the rows only when the list of folders differs and otherwise just refreshes their texts. Clicks
 * go back to games_ by folder, and the result is written to the outcome label below the rows.
 */
#include "GamePluginSection.h"

#include <algorithm>

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "CaptionWidth.h"
#include "HandlerGuard.h"
#include "platform/FolderChoice.h"
#include "settings/QtPath.h"
#include "texts/GameTexts.h"

namespace dashwatch::window {

namespace {

using plugininstall::BuildPlugin;
using plugininstall::PluginState;
using texts::GameTexts;

// A folder's path is shown at most this wide, shortened in its middle; its tooltip has it all.
constexpr int kWidestFolder = 340;

// As the system writes it: Steam's registry names its folder with forward slashes.
QString FolderText(const std::filesystem::path& folder) {
  return QDir::toNativeSeparators(settings::ToQtPath(folder));
}

// A build can be installed only when the program carries a plugin for it. SameVersion and Newer do
// not qualify, so an installed newer plugin is not replaced by an older one.
bool Installable(const BuildPlugin& plugin) {
  if (plugin.carriedVersion.empty()) return false;
  return plugin.state == PluginState::NotInstalled || plugin.state == PluginState::Older ||
         plugin.state == PluginState::NotOurs;
}

// A plugin in state NotOurs cannot be removed from here, only replaced after a question. No
// carried version is needed to remove one.
bool Removable(const BuildPlugin& plugin) {
  return plugin.state == PluginState::SameVersion || plugin.state == PluginState::Older ||
         plugin.state == PluginState::Newer;
}

template <typename Test>
bool AnyPlugin(const session::GameEntry& entry, Test test) {
  return std::any_of(entry.plugins.begin(), entry.plugins.end(), test);
}

}  // namespace

GamePluginSection::GamePluginSection(QWidget* parent, session::GamePlugins& games)
    : QGroupBox(parent), games_(games) {
  setObjectName(QStringLiteral("GameGroup"));
  auto* layout = new QVBoxLayout(this);
  rows_ = new QWidget(this);
  rowsLayout_ = new QVBoxLayout(rows_);
  rowsLayout_->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(rows_);
  noGame_ = new QLabel(this);
  noGame_->setObjectName(QStringLiteral("NoGameFound"));
  layout->addWidget(noGame_);
  chooseFolder_ = new QPushButton(this);
  chooseFolder_->setObjectName(QStringLiteral("ChooseGameFolder"));
  auto* chooseRow = new QHBoxLayout;
  chooseRow->addWidget(chooseFolder_);
  chooseRow->addStretch();
  layout->addLayout(chooseRow);
  outcome_ = new QLabel(this);
  outcome_->setObjectName(QStringLiteral("PluginOutcome"));
  outcome_->setWordWrap(true);
  outcome_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(outcome_);
  connect(chooseFolder_, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { OnChooseFolder(); }); });
  connect(&games_, &session::GamePlugins::gamesChanged, this,
          [this] { RunGuarded([this] { Rebuild(); }); });
  // Fills the section for the first time; both paths through Rebuild end in RetranslateUi, which
  // sets the texts.
  Rebuild();
}

void GamePluginSection::Rebuild() {
  const std::vector<session::GameEntry>& entries = games_.Games();
  // Compares folders in order and also the lengths, so a game added, gone or moved to another
  // position counts as a change. With no games at construction both lists are empty and equal, and
  // noGame_ simply keeps its initial visible state.
  const bool sameGames = std::equal(shown_.begin(), shown_.end(), entries.begin(), entries.end(),
                                    [](const GameRow& row, const session::GameEntry& entry) {
                                      return row.folder == entry.game.folder;
                                    });
  if (sameGames) {
    // The rows stay, and the button just clicked keeps the focus.
    RetranslateUi();
    return;
  }
  for (const GameRow& row : shown_) {
    // The row's widget holds its labels and buttons; one of them may be the button whose
    // click is being handled, so the row goes once that is over.
    QWidget* widget = row.name->parentWidget();
    rowsLayout_->removeWidget(widget);
    widget->hide();
    // Taken out of the section at once, the old row cannot be found by object name beside a new
    // one that is again called Game0. Without a parent it has no owner, so the deferred deletion
    // below is what frees it.
    widget->setParent(nullptr);
    widget->deleteLater();
  }
  shown_.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) AddRow(entries[i], static_cast<int>(i));
  noGame_->setVisible(entries.empty());
  RetranslateUi();
}

// The index only numbers the object names, such as InstallPlugin0; the handlers work by folder.
void GamePluginSection::AddRow(const session::GameEntry& entry, int index) {
  auto* widget = new QWidget(rows_);
  const QString number = QString::number(index);
  widget->setObjectName(QStringLiteral("Game") + number);
  auto* grid = new QGridLayout(widget);
  grid->setContentsMargins(0, 0, 0, 0);
  // The labels and buttons must be direct children of the row's widget, because Rebuild reaches
  // that widget through the name label's parent.
  GameRow row{entry.game.folder,  new QLabel(widget),      new QLabel(widget),
              new QLabel(widget), new QPushButton(widget), new QPushButton(widget)};
  row.name->setObjectName(QStringLiteral("GameName") + number);
  QFont bold = row.name->font();
  bold.setBold(true);
  row.name->setFont(bold);
  row.place->setObjectName(QStringLiteral("GameFolder") + number);
  row.plugins->setObjectName(QStringLiteral("PluginState") + number);
  row.install->setObjectName(QStringLiteral("InstallPlugin") + number);
  row.remove->setObjectName(QStringLiteral("RemovePlugin") + number);
  grid->addWidget(row.name, 0, 0);
  grid->addWidget(row.place, 1, 0);
  grid->addWidget(row.plugins, 2, 0);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(row.install);
  buttons->addWidget(row.remove);
  buttons->addStretch();
  // The buttons span all three text rows, and the stretch of column 0 gives spare width to the
  // texts.
  grid->addLayout(buttons, 0, 1, 3, 1);
  grid->setColumnStretch(0, 1);
  rowsLayout_->addWidget(widget);
  // The handlers hold a copy of the folder, as the entry may be replaced while its row stays on
  // show.
  const std::filesystem::path folder = entry.game.folder;
  connect(row.install, &QPushButton::clicked, this,
          [this, folder] { RunGuarded([this, folder] { OnInstall(folder); }); });
  connect(row.remove, &QPushButton::clicked, this,
          [this, folder] { RunGuarded([this, folder] { OnRemove(folder); }); });
  shown_.push_back(row);
}

void GamePluginSection::ShowRow(const GameRow& row, const session::GameEntry& entry) const {
  row.name->setText(GameTexts::GameTitle(entry.game));
  const QString folder = FolderText(entry.game.folder);
  // The label's own font decides how much of the path fits into the width.
  row.place->setText(row.place->fontMetrics().elidedText(folder, Qt::ElideMiddle, kWidestFolder));
  row.place->setToolTip(folder);
  row.plugins->setText(GameTexts::PluginStates(entry.plugins));
  // One older build is enough for the update caption: with one build Older and carried and the
  // other NotInstalled, the button reads as an update.
  const bool update = AnyPlugin(entry, [](const BuildPlugin& plugin) {
    return plugin.state == PluginState::Older && !plugin.carriedVersion.empty();
  });
  row.install->setText(update ? GameTexts::UpdateButton() : GameTexts::InstallButton());
  // A button is enabled as soon as one of the game's builds qualifies, so both can be enabled
  // together, as for a build in state Older that is also carried.
  row.install->setEnabled(AnyPlugin(entry, Installable));
  KeepCaptionWhole(row.install);
  row.remove->setText(GameTexts::RemoveButton());
  KeepCaptionWhole(row.remove);
  row.remove->setEnabled(AnyPlugin(entry, Removable));
}

void GamePluginSection::RetranslateUi() {
  setTitle(GameTexts::SectionTitle());
  noGame_->setText(GameTexts::NoGameFound());
  chooseFolder_->setText(GameTexts::ChooseFolderButton());
  KeepCaptionWhole(chooseFolder_);
  const std::vector<session::GameEntry>& entries = games_.Games();
  // Rows and entries are paired by index, which holds after Rebuild. Stopping at the shorter list
  // keeps the loop within bounds should the texts be refreshed while the two differ in length.
  for (std::size_t i = 0; i < shown_.size() && i < entries.size(); ++i) {
    ShowRow(shown_[i], entries[i]);
  }
}

// The pointer leads into the list of games_ and is good only until that list changes; it is null
// when the folder is no longer listed.
const session::GameEntry* GamePluginSection::EntryOf(const std::filesystem::path& folder) const {
  const std::vector<session::GameEntry>& entries = games_.Games();
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const auto& entry) { return entry.game.folder == folder; });
  return found == entries.end() ? nullptr : &*found;
}

// Returns the builds whose foreign file the user agreed to have replaced, empty when there is none
// or each was declined. Every question runs an event loop, so the plugins passed in must not be
// part of a list that can change meanwhile.
std::vector<plugininstall::GameBuild> GamePluginSection::ReplacementsAgreed(
    const std::vector<BuildPlugin>& plugins) {
  std::vector<plugininstall::GameBuild> agreed;
  for (const BuildPlugin& plugin : plugins) {
    if (plugin.state != PluginState::NotOurs) continue;
    // Each file is asked about on its own: a yes for one build is no yes for the other's.
    QMessageBox question(QMessageBox::Question, GameTexts::ReplaceForeignTitle(),
                         GameTexts::ReplaceForeignQuestion(FolderText(plugin.file)),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("ReplaceForeignQuestion"));
    // Pressing Enter without choosing declines, so a foreign file is not given up by accident.
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes) agreed.push_back(plugin.build);
  }
  return agreed;
}

void GamePluginSection::OnInstall(const std::filesystem::path& folder) {
  const session::GameEntry* entry = EntryOf(folder);
  if (!entry) return;
  // A copy: the questions' own event loops may see the games looked at again.
  const std::vector<BuildPlugin> plugins = entry->plugins;
  // The questions are all answered before Install starts. It is called even when every one was
  // declined; a declined build is merely absent from the list passed on.
  const auto outcomes = games_.Install(folder, ReplacementsAgreed(plugins));
  outcome_->setText(GameTexts::Outcomes(outcomes, games_.Carried()));
}

// Removal asks no question and needs no lookup first; the folder goes straight to games_.
void GamePluginSection::OnRemove(const std::filesystem::path& folder) {
  const auto outcomes = games_.Remove(folder);
  outcome_->setText(GameTexts::Outcomes(outcomes, games_.Carried()));
}

void GamePluginSection::OnChooseFolder() {
  const QString folder = platform::ChooseExistingFolder(this, GameTexts::ChooseFolderTitle());
  // An empty path means nothing was chosen, and the outcome of the previous action stays on show.
  if (folder.isEmpty()) return;
  if (!games_.ChooseFolder(settings::FromQtPath(folder))) {
    outcome_->setText(GameTexts::NoGameInFolder(QDir::toNativeSeparators(folder)));
  } else {
    // A folder that was accepted clears an earlier message, such as the one saying that no game
    // was found. The rows are not touched here, since they follow the gamesChanged signal.
    outcome_->clear();
  }
}

}  // namespace dashwatch::window
