// A refused connection on this machine while a game has Dashwatch's plugin: the game is not
// running. Otherwise a refused connection is what it was: no server.
#include <string>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "FakeSteamHome.h"
#include "RawPort.h"
#include "SessionHarness.h"
#include "session/GamePlugins.h"

namespace dashwatch::session::test {
namespace {

TEST(GamePlugins, AddressesOfThisMachine) {
  const struct {
    const char* address;
    bool here;
  } cases[] = {
      {"http://localhost", true},     {"http://LOCALHOST:25555", true},
      {"http://127.0.0.1", true},     {"http://127.1.2.3/x", true},
      {"http://[::1]", true},         {"localhost", true},
      {"http://192.168.1.20", false}, {"http://localhost.example", false},
      {"http://example.com", false},  {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddressIsThisMachine(c.address), c.here) << c.address;
  }
}

// Whether a session polling a refused port on this machine says the game is not running.
bool SaysGameNotRunning(bool pluginInstalled, const std::string& address) {
  const QTemporaryDir home;
  const testsupport::FakeSteamHome steam(home.path().toStdString(), pluginInstalled);
  const testsupport::RawPort refusing(false);
  settings::SettingsValues values;
  values.Adress = address;
  values.Port = refusing.Port();
  SessionHarness harness(values, {steam.Home(), {}});
  harness.Session().Start();
  EXPECT_TRUE(harness.WaitForCycles(2));
  return !harness.Logged("game not running").empty();
}

TEST(GameNotRunning, ToldOnlyWithThePluginInstalledAndTheServerOnThisMachine) {
  EXPECT_TRUE(SaysGameNotRunning(true, "http://127.0.0.1"));
  EXPECT_FALSE(SaysGameNotRunning(false, "http://127.0.0.1"));
}

}  // namespace
}  // namespace dashwatch::session::test
