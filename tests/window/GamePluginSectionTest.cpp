// The preferences' game section in the real window: the games found in a fake home's Steam
// library, the plugin installed, updated and removed with one click each, a file that is not
// Dashwatch's replaced only when the user says so, and the real plugin, installed so, feeding
// the window from the stand-in for the game.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "FakeGames.h"
#include "GameHostRun.h"
#include "RawPort.h"
#include "WindowHarness.h"
#include "texts/ProgramTexts.h"

namespace dashwatch::window {
namespace {

using plugininstall::GameBuild;

class GamePluginSectionTest : public test::WindowTest {
 protected:
  // The window in English over the fake home, its preferences open.
  void OpenPreferences(const test::FakeGames& games) {
    steam_ = {games.Home(), {}};
    WriteSettings("[Option]\nLanguage=en\n");
    Open();
    Click("PreferencesButton");
  }
  QPushButton* Button(const char* name) const {
    return Find<QPushButton>(QString::fromLatin1(name));
  }
  // Answers the modal boxes (questions or file dialogs) as they show, one answer each in
  // turn; gives up after ten seconds, so that it never answers a later case's box.
  static void AnswerBoxes(std::vector<std::function<void(QWidget*)>> answers) {
    auto* poll = new QTimer(qApp);
    auto left = std::make_shared<std::vector<std::function<void(QWidget*)>>>(std::move(answers));
    QObject::connect(poll, &QTimer::timeout, poll, [poll, left] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || !box->isVisible() || left->empty()) return;
      const auto answer = left->front();
      left->erase(left->begin());
      if (left->empty()) {
        poll->stop();
        poll->deleteLater();
      }
      answer(box);
    });
    QTimer::singleShot(10000, poll, &QObject::deleteLater);
    poll->start(20);
  }
  static void AnswerNextBox(const std::function<void(QWidget*)>& answer) { AnswerBoxes({answer}); }
  // An answer to a question with this button, noting its text.
  static std::function<void(QWidget*)> Say(QMessageBox::StandardButton button, QStringList& asked) {
    return [button, &asked](QWidget* box) {
      auto* question = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(question, nullptr);
      asked << question->text();
      question->button(button)->click();
    };
  }

  QTemporaryDir home_;
};

TEST_F(GamePluginSectionTest, OneClickInstallsThePluginAndTheGameFeedsTheWindow) {
  const test::FakeGames games(home_.path().toStdString(), true, false);
  carried_ = plugininstall::ReadCarriedPlugins(DASHWATCH_PLUGIN_PATH, {});
  ASSERT_FALSE(carried_.native.version.empty());
  OpenPreferences(games);
  EXPECT_EQ(Text("GameName0"), "Euro Truck Simulator 2 (Linux build)");
  EXPECT_EQ(Text("PluginState0"), "Linux build: plugin not installed");
  EXPECT_FALSE(Button("RemovePlugin0")->isEnabled());

  Click("InstallPlugin0");
  const QString version = QString::fromStdString(carried_.native.version);
  EXPECT_EQ(Text("PluginOutcome"), "Plugin " + version + " installed.");
  EXPECT_EQ(Text("PluginState0"), "Linux build: plugin " + version + " installed");
  EXPECT_FALSE(Button("InstallPlugin0")->isEnabled());
  EXPECT_TRUE(Button("RemovePlugin0")->isEnabled());
  const std::filesystem::path installed = games.Plugin(GameBuild::Native);
  EXPECT_EQ(test::FakeGames::Read(installed), test::FakeGames::Read(DASHWATCH_PLUGIN_PATH));

  // The game loads the installed file; the window polls it.
  const std::string port = testsupport::RawPort(false).Port();
  test::FakeGames::Write(installed.parent_path() / "dashwatch-telemetry.ini",
                         "[Server]\nPort=" + port + "\n");
  gamehost_test::RunningHost game(installed.string(), {"--fps", "20"});
  ASSERT_TRUE(game.Ready());
  settings::SettingsValues values = Session().Settings().Values();
  values.Adress = "http://127.0.0.1";
  values.Port = port;
  Session().Settings().Change(values);
  Click("Button1");
  EXPECT_TRUE(WaitFor([this] {
    return Panel(0) ==
               texts::ProgramTexts::ConnectionStatus(telemetry::ConnectionState::Connected) &&
           !Text("Speed").isEmpty();
  })) << Panel(0).toStdString();
}

TEST_F(GamePluginSectionTest, AFileNotDashwatchsIsReplacedOnlyWhenTheUserSaysSo) {
  const struct {
    QMessageBox::StandardButton answer;
    const char* outcome;
    bool replaced;
  } cases[] = {
      {QMessageBox::No, "Another file has the plugin's name: left as it is.", false},
      {QMessageBox::Yes, "Plugin 1.2.0 installed.", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    const QTemporaryDir home;
    const test::FakeGames games(home.path().toStdString(), true, false);
    test::FakeGames::Write(games.Plugin(GameBuild::Native), "someone else's plugin");
    carried_ = games.Carried("1.2.0");
    OpenPreferences(games);
    EXPECT_EQ(Text("PluginState0"), "Linux build: another file has the plugin's name");
    QStringList asked;
    AnswerNextBox(Say(c.answer, asked));
    Click("InstallPlugin0");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(
        asked[0].startsWith(QString::fromStdString(games.Plugin(GameBuild::Native).string())))
        << asked[0].toStdString();
    EXPECT_EQ(Text("PluginOutcome"), c.outcome);
    EXPECT_EQ(test::FakeGames::Read(games.Plugin(GameBuild::Native)) != "someone else's plugin",
              c.replaced);
  }
}

// Each build's foreign file is asked about on its own.
TEST_F(GamePluginSectionTest, EachBuildsForeignFileIsAskedAboutOnItsOwn) {
  const test::FakeGames games(home_.path().toStdString(), true, true);
  for (const GameBuild build : {GameBuild::Native, GameBuild::Windows}) {
    test::FakeGames::Write(games.Plugin(build), "someone else's plugin");
  }
  carried_ = games.Carried("1.2.0");
  OpenPreferences(games);
  QStringList asked;
  AnswerBoxes({Say(QMessageBox::Yes, asked), Say(QMessageBox::No, asked)});
  Click("InstallPlugin0");
  ASSERT_EQ(asked.size(), 2);
  EXPECT_TRUE(asked[0].contains("linux_x64")) << asked[0].toStdString();
  EXPECT_TRUE(asked[1].contains("win_x64")) << asked[1].toStdString();
  EXPECT_EQ(test::FakeGames::Read(games.Plugin(GameBuild::Native)),
            test::FakeGames::Marked("1.2.0"));
  EXPECT_EQ(test::FakeGames::Read(games.Plugin(GameBuild::Windows)), "someone else's plugin");
  EXPECT_EQ(Text("PluginOutcome"),
            "Linux build: Plugin 1.2.0 installed. "
            "Windows build: Another file has the plugin's name: left as it is.");
}

// A Steam library in a folder whose name is not UTF-8 (an old Latin-1 name) is shown with the
// characters Qt can tell, and the plugin goes in all the same.
TEST_F(GamePluginSectionTest, AFolderNameThatIsNotUtf8IsShownAndServed) {
  // Qt's temporary folder cannot name such a folder to remove it.
  const std::filesystem::path home = std::filesystem::path(home_.path().toStdString()) / "h\xe9me";
  const std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path*)>
      removed(&home,
              [](const std::filesystem::path* folder) { std::filesystem::remove_all(*folder); });
  const test::FakeGames games(home, true, false);
  carried_ = games.Carried("1.2.0");
  OpenPreferences(games);
  EXPECT_TRUE(Find("GameFolder0")->toolTip().contains(QStringLiteral("h\uFFFDme")))
      << Find("GameFolder0")->toolTip().toStdString();
  Click("InstallPlugin0");
  EXPECT_EQ(Text("PluginOutcome"), "Plugin 1.2.0 installed.");
  EXPECT_EQ(test::FakeGames::Read(games.Plugin(GameBuild::Native)),
            test::FakeGames::Marked("1.2.0"));
}

// Through Proton the game has both builds: each gets its own file. An older plugin is noted
// in the status bar from the start until it is updated.
TEST_F(GamePluginSectionTest, AnOlderPluginInBothBuildsIsNotedUpdatedAndRemoved) {
  const test::FakeGames games(home_.path().toStdString(), true, true);
  games.Install(GameBuild::Native, "1.1.0");
  games.Install(GameBuild::Windows, "1.1.0");
  carried_ = games.Carried("1.2.0");
  OpenPreferences(games);
  const QString note =
      "Euro Truck Simulator 2 has Dashwatch's plugin 1.1.0; this Dashwatch "
      "brings 1.2.0: update it in Preferences.";
  EXPECT_EQ(Tip(), note);
  EXPECT_EQ(Tip("StatusBar1"), note);
  EXPECT_EQ(Text("GameName0"), "Euro Truck Simulator 2 (Linux and Windows builds)");
  EXPECT_EQ(Text("PluginState0"),
            "Linux build: plugin 1.1.0 installed, 1.2.0 to update to\n"
            "Windows build: plugin 1.1.0 installed, 1.2.0 to update to");
  EXPECT_EQ(Button("InstallPlugin0")->text(), "Update");

  Click("InstallPlugin0");
  EXPECT_EQ(Text("PluginOutcome"),
            "Linux build: Plugin updated from 1.1.0 to 1.2.0. "
            "Windows build: Plugin updated from 1.1.0 to 1.2.0.");
  EXPECT_EQ(Tip(), "");
  for (const GameBuild build : {GameBuild::Native, GameBuild::Windows}) {
    EXPECT_EQ(test::FakeGames::Read(games.Plugin(build)), test::FakeGames::Marked("1.2.0"));
  }

  Click("RemovePlugin0");
  EXPECT_EQ(Text("PluginOutcome"), "Linux build: Plugin removed. Windows build: Plugin removed.");
  EXPECT_EQ(Text("PluginState0"),
            "Linux build: plugin not installed\nWindows build: plugin not installed");
  EXPECT_TRUE(std::filesystem::is_directory(games.Plugin(GameBuild::Windows).parent_path()));
}

TEST_F(GamePluginSectionTest, APluginsFolderThatCannotBeMadeIsTold) {
  const test::FakeGames games(home_.path().toStdString(), true, false);
  // A file where the folder belongs cannot be replaced by a folder, whoever runs the test.
  test::FakeGames::Write(games.Plugin(GameBuild::Native).parent_path(), "not a folder");
  carried_ = games.Carried("1.2.0");
  OpenPreferences(games);
  Click("InstallPlugin0");
  EXPECT_TRUE(
      Text("PluginOutcome").startsWith("Dashwatch may not write to the game's plugins folder ("))
      << Text("PluginOutcome").toStdString();
}

// Without a game in Steam's libraries, the user picks its folder (here its bin/linux_x64);
// the settings keep it.
TEST_F(GamePluginSectionTest, AGameOutsideSteamIsChosenByItsFolder) {
  const test::FakeGames games(home_.path().toStdString(), true, false);
  const QTemporaryDir emptyHome;
  carried_ = games.Carried("1.2.0");
  steam_ = {emptyHome.path().toStdString(), {}};
  WriteSettings("[Option]\nLanguage=en\n");
  Open();
  Click("PreferencesButton");
  EXPECT_TRUE(Find("NoGameFound")->isVisible());
  const auto pick = [this](const std::filesystem::path& folder) {
    AnswerNextBox([folder](QWidget* box) {
      auto* dialog = qobject_cast<QFileDialog*>(box);
      ASSERT_NE(dialog, nullptr);
      dialog->setDirectory(QString::fromStdString(folder.string()));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    Click("ChooseGameFolder");
  };
  pick(emptyHome.path().toStdString());
  EXPECT_EQ(Text("PluginOutcome"), "Neither game is in " + emptyHome.path() + ".");
  EXPECT_TRUE(Find("NoGameFound")->isVisible());
  EXPECT_EQ(Session().Settings().Values().GameFolder, "");
  pick(games.Game() / "bin" / "linux_x64");
  EXPECT_FALSE(Find("NoGameFound")->isVisible());
  EXPECT_EQ(Text("GameName0"), "Euro Truck Simulator 2 (Linux build)");
  EXPECT_EQ(Session().Settings().Values().GameFolder, games.Game().string());
}

}  // namespace
}  // namespace dashwatch::window
