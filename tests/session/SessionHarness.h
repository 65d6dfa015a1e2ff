#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "LoopbackServer.h"
#include "games/SteamLibraries.h"
#include "plugininstall/GamePluginFiles.h"
#include "session/DashboardSession.h"
#include "session/LiveSettings.h"
#include "texts/Translations.h"

namespace dashwatch::session::test {

// A telemetry server on loopback that answers every request with the document set last.
class DocumentServer {
 public:
  DocumentServer();
  void Serve(std::string body, int status = 200);
  std::string Port() const { return server_.Port(); }
  std::size_t Requests() { return server_.Seen().size(); }

 private:
  std::mutex mutex_;
  std::string body_;
  int status_ = 200;
  testsupport::LoopbackServer server_;
};

// Everything the session's signals carried, in order, as one log; readouts as
// "Speed= 87", the others as "gradient Uphill", "connection Connected", "trip", "emptied",
// "halted <message>", "cue problem", "voice <failure>".
struct SessionRecord {
  std::vector<std::string> log;
  std::optional<std::exception_ptr> halted;
  int cycles = 0;  // connection reports
};

// A session on settings of its own (no file), polling the server, with its signals recorded.
// The current directory is a temporary one with data/ for the cue sounds a test writes.
class SessionHarness {
 public:
  // The session looks for games in the Steam libraries of `steam` (none by default) and
  // installs the `carried` plugins into them.
  explicit SessionHarness(settings::SettingsValues values = {}, games::SteamPlaces steam = {},
                          plugininstall::CarriedPlugins carried = {});
  ~SessionHarness();

  LiveSettings& Settings() { return settings_; }
  DashboardSession& Session() { return *session_; }
  const SessionRecord& Record() const { return record_; }
  // The log's entries that start with this.
  std::vector<std::string> Logged(const std::string& prefix) const;
  // Runs the event loop until the condition holds (at most `limit`); false if it never did.
  static bool WaitFor(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Runs the event loop for this long.
  static void Pause(int milliseconds);
  // Runs the event loop until this many more cycles reported their connection.
  bool WaitForCycles(int more);
  // Writes data/<name> under the current directory (the harness's own).
  static void WriteSound(const std::string& name, std::chrono::milliseconds length);

 private:
  void RecordSignals();

  QTemporaryDir dir_;
  QString previousDirectory_;
  texts::Translations translations_;
  LiveSettings settings_;
  std::optional<DashboardSession> session_;
  SessionRecord record_;
};

// The worked example of the readouts, with the limit and the height of the truck given.
std::string Document(double limit, double height = 10.0, double speed = 87.6543);

}  // namespace dashwatch::session::test
