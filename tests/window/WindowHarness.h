#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "TelemetryServer.h"
#include "games/SteamLibraries.h"
#include "session/DashboardSession.h"
#include "session/LiveSettings.h"
#include "texts/Translations.h"
#include "window/DashboardWindow.h"
#include "window/MessageBoxPresenter.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace dashwatch::window::test {

// The worked example of the readouts: a document and the texts it shows.
inline constexpr const char* kWorkedExample =
    R"({"truck":{"speed":87.6543,"cruiseControlSpeed":80.0,"odometer":123456.78,)"
    R"("displayedGear":11,"engineRpm":1432.9,"fuel":432.6,"fuelCapacity":1400.0,)"
    R"("placement":{"x":-31234.5,"y":56.125,"z":-12345.25}},"navigation":{"speedLimit":90.0}})";

// What a settings file the window wrote starts with.
inline const std::string kBom = "\xEF\xBB\xBF";

// A drive's document: the speed, the limit, the truck's height and the cruise speed.
std::string Document(double speed, double limit, double height, double cruise = 80);

// A truck at this speed under this limit, level, its cruise control off and its other
// readouts fixed.
std::string SteadyDocument(int speed, int limit);

// The caption a control shows; the reader switch's wraps, and counts without its line breaks.
QString Caption(const QWidget* control);

// A WAV file of these 16-bit mono samples.
void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
              int sampleRate);

// The pieces of the program under the window, built as the program builds them.
struct SessionPieces {
  texts::Translations translations;
  std::optional<session::LiveSettings> settings;
  std::optional<session::DashboardSession> session;
};

// The real window over a settings file of its own in a temporary directory, a telemetry
// server on loopback, and the message boxes it raises recorded rather than shown.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path Directory() const { return dir_.path().toStdString(); }
  std::filesystem::path SettingsPath() const { return Directory() / "Dashwatch.ini"; }
  void WriteSettings(const std::string& bytes) const;
  std::string ReadSettings() const;
  // Makes the temporary directory the current one until the test ends, and returns its
  // data/ folder, where the window takes its cues from.
  std::filesystem::path CueFolder();

  // The live settings from the file, the session on them and the window, as the program
  // builds them; a cue buffer that cannot be had shows the memory message and throws
  // session::CueBufferAllocationFailed, as the program ends then.
  DashboardWindow& Open();
  session::DashboardSession& Session() const { return *pieces_->session; }
  // The Steam libraries the next Open's session looks for games in (none unless set).
  games::SteamPlaces steam_;
  // The plugin files the next Open's session installs (none unless set).
  plugininstall::CarriedPlugins carried_;
  // A window whose settings name the loopback server, with these [Option] lines besides.
  DashboardWindow& OpenPolling(const std::string& moreOptions = {});

  template <typename Control = QWidget>
  Control* Find(const QString& name) const {
    auto* control = form_->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  QString Text(const QString& label) const { return Find<QLabel>(label)->text(); }
  QString Panel(int index) const { return Text(QStringLiteral("StatusPanel%1").arg(index)); }
  // A control's tooltip as plain text; the connection status panel's unless named.
  QString Tip(const QString& control = QStringLiteral("StatusPanel0")) const;
  // The session's poll timer, and whether it runs.
  QTimer* PollTimer() const;
  bool Polling() const;
  int OuterHeight() const { return form_->frameGeometry().height(); }
  void Click(const QString& button) const;
  static bool WaitFor(const std::function<bool()>& condition);
  static QString TelemetryUrl(int port);

  // Each box stays open for a second, as long as a user takes to close it, and notes
  // whether a request was in flight and how many arrived meanwhile.
  struct WhileABoxIsOpen {
    bool requestInFlight = false;
    int requestsArrived = 0;
  };
  std::vector<WhileABoxIsOpen> boxesOpen_;
  void KeepBoxesOpenForASecond();

  QTemporaryDir dir_;
  TelemetryServer server_;
  std::unique_ptr<SessionPieces> pieces_;  // before the window, which goes first
  std::unique_ptr<DashboardWindow> form_;
  std::vector<MessageBoxRequest> boxes_;

 private:
  MessageBoxPresenter previous_;
  QString previousDirectory_;
};

}  // namespace dashwatch::window::test
