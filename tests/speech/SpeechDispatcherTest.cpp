// The system's voice on Linux: the real libspeechd against a small stand-in for
// speech-dispatcher on a Unix socket, named by SPEECHD_ADDRESS as a user would. The stand-in
// keeps a queue and takes its time for each text, as the service does.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "SsipStandIn.h"
#include "speech/SystemVoice.h"

namespace dashwatch::speech {
namespace {

using namespace std::chrono_literals;

using testsupport::SsipStandIn;

// SPEECHD_ADDRESS names the stand-in's socket while the test runs.
class SpeechDispatcher : public ::testing::Test {
 protected:
  std::filesystem::path Socket(const char* name) {
    const std::filesystem::path path = testsupport::SsipSocketPath(name);
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + path.string()).c_str(), 1);
    return path;
  }
  void TearDown() override { unsetenv("SPEECHD_ADDRESS"); }
};

// Every report, in order.
struct Reports {
  std::mutex mutex;
  std::vector<AnnouncementReport> kept;

  DeliveryReport Keep() {
    return [this](const AnnouncementReport& report) {
      const std::lock_guard lock(mutex);
      kept.push_back(report);
    };
  }
  std::vector<AnnouncementReport> All() {
    const std::lock_guard lock(mutex);
    return kept;
  }
};

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
  for (auto waited = 0ms; waited < limit && !done(); waited += 10ms) {
    std::this_thread::sleep_for(10ms);
  }
  return done();
}

// Each CANCEL and SPEAK the stand-in received, in order.
std::vector<std::string> SpeakAndCancel(const std::vector<std::string>& commands) {
  std::vector<std::string> kept;
  for (std::string command : commands) {
    for (char& c : command) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (command.starts_with("CANCEL") || command == "SPEAK") kept.push_back(command);
  }
  return kept;
}

TEST_F(SpeechDispatcher, TextAndLanguageArriveAndTheTextIsReportedOnceItWasSaid) {
  SsipStandIn standIn(Socket("ssip"));
  Reports reports;
  auto voice = MakeSystemVoice(reports.Keep());
  voice->Say({"Tempolimit 80", "de", AnnouncementKind::Limit, 3}, Clock::now());
  ASSERT_TRUE(WaitFor([&] { return !reports.All().empty(); }))
      << ::testing::PrintToString(standIn.Commands());
  EXPECT_EQ(standIn.Heard(), std::vector<std::string>{"Tempolimit 80"});
  const AnnouncementReport report = reports.All().front();
  EXPECT_EQ(report.fate, AnnouncementFate::Said);
  EXPECT_EQ(report.failure, "");
  EXPECT_EQ(report.topic, 3);
  const std::vector<std::string> commands = standIn.Commands();
  EXPECT_NE(std::find(commands.begin(), commands.end(), "SET SELF LANGUAGE de"), commands.end());
}

// A limit that comes due while a text is being said cuts it off: a stale limit is dropped,
// advice is said again, whole, after the limit. Nothing waits in the service's queue for a
// cancel to delete: each text goes once the last has ended.
TEST_F(SpeechDispatcher, ALimitCutsOffWhatIsBeingSaidAndAdviceIsNeverLost) {
  struct Case {
    const char* name;
    std::vector<Announcement> first;  // said at once
    std::string cutOff;               // the second limit comes once this is being said
    std::vector<std::string> heard;
    std::vector<std::string> spoken;      // SPEAK and CANCEL, in order
    std::vector<AnnouncementFate> fates;  // by topic
  };
  const Announcement limit80{"Speed limit 80", "en", AnnouncementKind::Limit, 0};
  const Announcement fuel{"Fuel for 80 km, 120 km to go", "en", AnnouncementKind::Advice, 1};
  const Announcement rest{"Rest stop in 25 minutes", "en", AnnouncementKind::Advice, 2};
  const std::vector<Case> cases = {
      {"limit, two warnings, a second limit",
       {limit80, fuel, rest},
       fuel.text,
       {"Speed limit 80", "Speed limit 60", fuel.text, rest.text},
       {"SPEAK", "SPEAK", "CANCEL SELF", "SPEAK", "SPEAK", "SPEAK"},
       {AnnouncementFate::Said, AnnouncementFate::Said, AnnouncementFate::Said,
        AnnouncementFate::Said}},
      {"a limit after a limit",
       {limit80},
       limit80.text,
       {"Speed limit 60"},
       {"SPEAK", "CANCEL SELF", "SPEAK"},
       {AnnouncementFate::Dropped, AnnouncementFate::Said, AnnouncementFate::Said,
        AnnouncementFate::Said}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SsipStandIn standIn(Socket("ssip-queue"), SsipStandIn::Behaviour::Answers, 500ms);
    Reports reports;
    auto voice = MakeSystemVoice(reports.Keep());
    for (const Announcement& a : c.first) voice->Say(a, Clock::now());
    ASSERT_TRUE(WaitFor([&] {
      const auto texts = standIn.Texts();
      return std::find(texts.begin(), texts.end(), c.cutOff) != texts.end();
    })) << ::testing::PrintToString(standIn.Commands());
    voice->Say({"Speed limit 60", "en", AnnouncementKind::Limit, 3}, Clock::now());
    ASSERT_TRUE(WaitFor([&] { return reports.All().size() == c.first.size() + 1; }))
        << ::testing::PrintToString(standIn.Commands());
    EXPECT_EQ(standIn.Heard(), c.heard);
    EXPECT_EQ(SpeakAndCancel(standIn.Commands()), c.spoken);
    for (const AnnouncementReport& r : reports.All()) {
      EXPECT_EQ(r.fate, c.fates.at(static_cast<std::size_t>(r.topic))) << r.topic;
      EXPECT_EQ(r.fate == AnnouncementFate::Said, r.failure.empty()) << r.failure;
    }
  }
}

TEST_F(SpeechDispatcher, MissingServiceIsReportedNotThrownNorWaitedFor) {
  Socket("nobody");
  std::promise<AnnouncementReport> report;
  auto voice = MakeSystemVoice([&](const AnnouncementReport& r) { report.set_value(r); });
  voice->Say({"Speed limit 80", "en"}, Clock::now());
  auto reported = report.get_future();
  ASSERT_EQ(reported.wait_for(30s), std::future_status::ready);
  const AnnouncementReport failure = reported.get();
  EXPECT_EQ(failure.fate, AnnouncementFate::Failed);
  EXPECT_NE(failure.failure, "");
  EXPECT_EQ(failure.failure.find('\n'), std::string::npos) << failure.failure;
}

// A service that takes the connection and never answers: each announcement is reported as
// failed, with the reason, within the time limits (not after them: libspeechd alone would
// wait for ever); the voice ends without waiting for it; once the service answers again,
// the next announcement is said.
TEST_F(SpeechDispatcher, ServiceThatNeverAnswersIsReportedAndTriedAgainLater) {
  const std::filesystem::path socket = Socket("ssip-hung");
  {
    SsipStandIn hung(socket, SsipStandIn::Behaviour::NeverAnswers);
    Reports reports;
    auto voice = MakeSystemVoice(reports.Keep());
    voice->Say({"Speed limit 80", "en"}, Clock::now());
    voice->Say({"Rest stop soon", "en", AnnouncementKind::Advice, 1}, Clock::now());
    ASSERT_TRUE(WaitFor([&] { return reports.All().size() == 2; }, 20s));
    for (const AnnouncementReport& r : reports.All()) {
      EXPECT_EQ(r.fate, AnnouncementFate::Failed);
      EXPECT_NE(r.failure.find("does not answer"), std::string::npos) << r.failure;
    }
  }  // the voice, then the service, go; neither waits for the open that hangs
  SsipStandIn standIn(socket);
  Reports reports;
  auto voice = MakeSystemVoice(reports.Keep());
  // The open given up on ends with the hung service; until then, the same failure.
  std::size_t says = 0;
  Clock::time_point lastSaid;
  ASSERT_TRUE(WaitFor(
      [&] {
        const auto all = reports.All();
        if (!all.empty() && all.back().fate == AnnouncementFate::Said) return true;
        if (all.size() == says && Clock::now() - lastSaid > 300ms) {
          ++says;
          lastSaid = Clock::now();
          voice->Say({"Speed limit 60", "en"}, Clock::now());
        }
        return false;
      },
      20s))
      << ::testing::PrintToString(standIn.Commands());
  EXPECT_EQ(standIn.Heard().back(), "Speed limit 60");
}

// The voice away for longer than an announcement may wait (a service that hangs, then is
// restarted), with a limit and advice every second meanwhile: once it answers again, nothing
// is said that was handed over more than 10 s before; what is still fresh is said.
TEST_F(SpeechDispatcher, AfterTheVoiceWasAwayNothingOlderThanTenSecondsIsSaid) {
  const std::filesystem::path socket = Socket("ssip-away");
  Reports reports;
  auto voice = MakeSystemVoice(reports.Keep());
  const Clock::time_point start = Clock::now();
  const auto sayEverySecond = [&](int from, int to) {
    for (int second = from; second < to; ++second) {
      std::this_thread::sleep_until(start + std::chrono::seconds(second));
      const std::string at = std::to_string(second);
      voice->Say({"Limit " + at, "en"}, Clock::now());
      voice->Say({"Advice " + at, "en", AnnouncementKind::Advice, 1}, Clock::now());
    }
  };
  {
    SsipStandIn hung(socket, SsipStandIn::Behaviour::NeverAnswers);
    sayEverySecond(0, 15);
  }
  SsipStandIn standIn(socket);
  sayEverySecond(15, 18);
  ASSERT_TRUE(WaitFor(
      [&] {
        const auto heard = standIn.Heard();
        return !heard.empty() && heard.back() == "Advice 17";
      },
      20s))
      << ::testing::PrintToString(standIn.Heard());
  for (const std::string& heard : standIn.Heard()) {
    EXPECT_GT(std::stoi(heard.substr(heard.find(' ') + 1)), 15 - 10) << heard;  // at most 10 s old
  }
  // Each of the 36 reported once, as said exactly when it was heard.
  ASSERT_TRUE(WaitFor([&] { return reports.All().size() == 36; }, 10s)) << reports.All().size();
  const auto all = reports.All();
  const auto said = std::count_if(all.begin(), all.end(), [](const AnnouncementReport& r) {
    return r.fate == AnnouncementFate::Said;
  });
  EXPECT_EQ(static_cast<std::size_t>(said), standIn.Heard().size());
}

}  // namespace
}  // namespace dashwatch::speech
