// The session says each new speed limit after its cue, and the co-driver's warnings after the
// limit: through Bouyomi-chan, played by a listener on loopback, and through the system's
// voice, played by an SSIP stand-in behind the real libspeechd. The session polls a server on
// loopback and plays cues of a known length from data/ under its temporary current directory.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BouyomiChanListener.h"
#include "SessionHarness.h"
#include "TripDocument.h"
#ifndef _WIN32
#include "SsipStandIn.h"
#endif

namespace dashwatch::session::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testsupport::BouyomiChanListener;

constexpr auto kCueLength = 600ms;

// A truck at 50 km/h under this limit, level, its cruise control off.
std::string SteadyDocument(int limit) {
  return R"({"truck":{"speed":50,"cruiseControlSpeed":0,"odometer":1,"displayedGear":5,)"
         R"("engineRpm":1200,"fuel":100,"fuelCapacity":400,"placement":{"x":0,"y":10,"z":0}},)"
         R"("navigation":{"speedLimit":)" +
         std::to_string(limit) + "}}";
}

// The texts heard, in the order they came.
std::vector<std::string> Said(BouyomiChanListener& listener) {
  std::vector<std::string> texts;
  for (const auto& heard : listener.Texts()) texts.push_back(heard.text);
  return texts;
}

class SessionSpeechTest : public ::testing::Test {
 protected:
  // A session polling the server in this language, through Bouyomi-chan at this port when
  // one is given, with cues of a known length.
  void StartPolling(settings::SettingsValues values) {
    values.Adress = "http://127.0.0.1";
    values.Port = server_.Port();
    harness_.reset();
    harness_.emplace(values);
    for (const char* cue : {"se1.wav", "se2.wav"}) SessionHarness::WriteSound(cue, kCueLength);
    harness_->Session().Start();
  }
  static settings::SettingsValues Through(std::uint16_t bouyomichanPort,
                                          const char* language = "en") {
    settings::SettingsValues values;
    values.Language = language;
    values.Bouyomichan = true;
    values.BouyomichanPort = std::to_string(bouyomichanPort);
    return values;
  }
  // When the cycle that shows the limit has run, give or take the poll of the wait.
  Clock::time_point LimitShown(const std::string& text) {
    const std::string entry = "Limit=" + text;
    EXPECT_TRUE(SessionHarness::WaitFor([&] {
      const auto& log = harness_->Record().log;
      return std::find(log.begin(), log.end(), entry) != log.end();
    })) << entry;
    return Clock::now();
  }
  // The voice's last report: empty once it said something.
  std::string LastVoiceReport() const {
    const auto reports = harness_->Logged("voice ");
    return reports.empty() ? "none" : reports.back().substr(6);
  }

  DocumentServer server_;
  std::optional<SessionHarness> harness_;
};

TEST_F(SessionSpeechTest, NewLimitIsSaidThroughBouyomiChanAfterTheCueInTheUnitsChosen) {
  struct Case {
    const char* language;
    settings::UnitSystem units;
    bool bouyomichan;
    bool systemVoice;
    std::string shown;
    std::vector<std::string> said;
  };
  using settings::UnitSystem;
  const std::vector<Case> cases = {
      {"en", UnitSystem::Metric, true, false, " 80", {"Speed limit 80"}},
      {"en", UnitSystem::UsCustomary, true, false, " 50", {"Speed limit 50"}},
      {"ja", UnitSystem::Metric, true, false, " 80", {"制限速度80キロ"}},
      {"en", UnitSystem::Metric, true, true, " 80", {"Speed limit 80"}},  // both on
      {"en", UnitSystem::Metric, false, false, " 80", {}},  // neither option on: nothing said
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.bouyomichan ? " Bouyomi-chan" : "") +
                 (c.systemVoice ? " system voice" : ""));
    BouyomiChanListener listener;
    server_.Serve(SteadyDocument(80));
    settings::SettingsValues values = Through(listener.Port(), c.language);
    values.Units = c.units;
    values.Bouyomichan = c.bouyomichan;
    values.SystemVoice = c.systemVoice;
    StartPolling(values);
    const Clock::time_point shown = LimitShown(c.shown);
    if (c.said.empty()) {
      SessionHarness::Pause(static_cast<int>((kCueLength + 1s) / 1ms));
    } else {
      ASSERT_TRUE(SessionHarness::WaitFor([&] { return !listener.Texts().empty(); }));
    }
    const auto heard = listener.Texts();
    EXPECT_EQ(Said(listener), c.said);
    // The chime first: the words wait for the cue, give or take the wait's own polling.
    if (!heard.empty()) {
      EXPECT_GE(heard[0].at - shown, kCueLength - 60ms);
    }
    harness_.reset();
  }
}

TEST_F(SessionSpeechTest, ChangesAndTheEndAreSaidAsTheyCome) {
  BouyomiChanListener listener;
  server_.Serve(SteadyDocument(80));
  StartPolling(Through(listener.Port()));
  LimitShown(" 80");
  ASSERT_TRUE(SessionHarness::WaitFor([&] { return listener.Texts().size() == 1; }));
  server_.Serve(SteadyDocument(60));
  LimitShown(" 60");
  ASSERT_TRUE(SessionHarness::WaitFor([&] { return listener.Texts().size() == 2; }));
  server_.Serve(SteadyDocument(0));
  LimitShown("---");
  ASSERT_TRUE(SessionHarness::WaitFor([&] { return listener.Texts().size() == 3; }));
  SessionHarness::Pause(static_cast<int>((kCueLength + 500ms) / 1ms));
  EXPECT_EQ(Said(listener),
            (std::vector<std::string>{"Speed limit 80", "Speed limit 60", "Speed limit ended"}));
}

// The co-driver speaks after the limit: a limit change and a rest warning that come with the
// same document are both said, the limit first, each once; nothing while the game is paused.
TEST_F(SessionSpeechTest, ALimitAndARestWarningOfOneCycleAreBothSaidTheLimitFirst) {
  BouyomiChanListener listener;
  testsupport::Trip trip;
  trip.game = R"("connected":true,"paused":false,"nextRestStopTime":"0001-01-01T00:45:00Z")";
  server_.Serve(testsupport::TripDocument(trip));
  StartPolling(Through(listener.Port()));
  LimitShown(" 60");
  ASSERT_TRUE(SessionHarness::WaitFor([&] { return listener.Texts().size() == 1; }));
  trip.limit = 80;
  trip.game = R"("connected":true,"paused":false,"nextRestStopTime":"0001-01-01T00:29:30Z")";
  server_.Serve(testsupport::TripDocument(trip));
  LimitShown(" 80");
  ASSERT_TRUE(SessionHarness::WaitFor([&] { return listener.Texts().size() == 3; }))
      << ::testing::PrintToString(Said(listener));
  // Paused with the rest stop due: nothing; driving again: said.
  trip.game = R"("connected":true,"paused":true,"nextRestStopTime":"0001-01-01T00:00:00Z")";
  server_.Serve(testsupport::TripDocument(trip));
  SessionHarness::Pause(1000);
  EXPECT_EQ(listener.Texts().size(), 3U);
  trip.game = R"("connected":true,"paused":false,"nextRestStopTime":"0001-01-01T00:00:00Z")";
  server_.Serve(testsupport::TripDocument(trip));
  ASSERT_TRUE(SessionHarness::WaitFor([&] { return listener.Texts().size() == 4; }))
      << ::testing::PrintToString(Said(listener));
  SessionHarness::Pause(1000);
  EXPECT_EQ(Said(listener),
            (std::vector<std::string>{"Speed limit 60", "Speed limit 80", "Rest stop in 30 minutes",
                                      "Time for a rest stop"}));
}

// A warning that Bouyomi-chan could not take (not running yet) is said once it listens, as
// long as the warning holds; the limit that failed with it is not said late.
TEST_F(SessionSpeechTest, AWarningTheVoiceCouldNotSayIsSaidOnceWhenItCan) {
  std::uint16_t port = 0;
  {
    const BouyomiChanListener gone;  // a free port that nobody listens on once it is gone
    port = gone.Port();
  }
  testsupport::Trip trip;
  trip.game = R"("connected":true,"paused":false,"nextRestStopTime":"0001-01-01T00:00:00Z")";
  server_.Serve(testsupport::TripDocument(trip));
  StartPolling(Through(port));
  ASSERT_TRUE(SessionHarness::WaitFor(
      [&] { return LastVoiceReport() != "none" && !LastVoiceReport().empty(); }));
  SessionHarness::Pause(1500);  // cycles that find the rest stop still due
  BouyomiChanListener listener(port);
  ASSERT_EQ(listener.Port(), port);
  ASSERT_TRUE(SessionHarness::WaitFor([&] { return !listener.Texts().empty(); }));
  SessionHarness::Pause(1500);
  EXPECT_EQ(Said(listener), std::vector<std::string>{"Time for a rest stop"});
  EXPECT_EQ(LastVoiceReport(), "");
}

#ifndef _WIN32
// The system's voice hears the session's language and number; Japanese in kana, which
// espeak-ng reads (its kanji come out as "Chinese letter").
TEST_F(SessionSpeechTest, SystemVoiceSaysTheLimitInTheLanguageChosenAndJapaneseInKana) {
  struct Case {
    const char* language;
    settings::UnitSystem units;
    std::string said;
    std::string tag;
  };
  const std::vector<Case> cases = {
      {"de", settings::UnitSystem::Metric, "Tempolimit 80", "de"},
      {"ja", settings::UnitSystem::Metric, "せいげんそくど 80キロ", "ja"},
      {"pt_BR", settings::UnitSystem::UkImperial, "Limite de velocidade 50", "pt-BR"},
  };
  const std::filesystem::path socket = testsupport::SsipSocketPath("session-ssip");
  qputenv("SPEECHD_ADDRESS", ("unix_socket:" + socket.string()).c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    testsupport::SsipStandIn standIn(socket);
    auto text = standIn.NextText();
    server_.Serve(SteadyDocument(80));
    settings::SettingsValues values;
    values.Language = c.language;
    values.Units = c.units;
    values.SystemVoice = true;
    StartPolling(values);
    ASSERT_TRUE(
        SessionHarness::WaitFor([&] { return text.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(text.get(), c.said);
    const std::vector<std::string> commands = standIn.Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SET SELF LANGUAGE " + c.tag),
              commands.end());
    EXPECT_TRUE(SessionHarness::WaitFor([&] { return LastVoiceReport().empty(); }));
    harness_.reset();
  }
  qunsetenv("SPEECHD_ADDRESS");
}
#endif

}  // namespace
}  // namespace dashwatch::session::test
