// The system's voice on Linux: the real libspeechd against a small stand-in for
// speech-dispatcher on a Unix socket, named by SPEECHD_ADDRESS as a user would.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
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

std::filesystem::path SocketPath(const char* name) {
  return testsupport::SsipSocketPath(name);
}

TEST(SpeechDispatcher, TextAndLanguageArriveThroughTheRealClientLibrary) {
  SsipStandIn standIn(SocketPath("ssip"));
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + SocketPath("ssip").string()).c_str(), 1);
  std::promise<std::string> report;
  auto voice = MakeSystemVoice([&](const std::string& failure) { report.set_value(failure); });
  auto text = standIn.NextText();
  voice->Say({"Tempolimit 80", "de"}, Clock::now());
  auto reported = report.get_future();
  ASSERT_EQ(text.wait_for(10s), std::future_status::ready)
      << ::testing::PrintToString(standIn.Commands()) << " "
      << (reported.wait_for(0s) == std::future_status::ready ? reported.get() : "");
  EXPECT_EQ(text.get(), "Tempolimit 80");
  ASSERT_EQ(reported.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(reported.get(), "");
  const std::vector<std::string> commands = standIn.Commands();
  EXPECT_NE(std::find(commands.begin(), commands.end(), "SET SELF LANGUAGE de"), commands.end());
  unsetenv("SPEECHD_ADDRESS");
}

// speech-dispatcher speaks on its own while the worker goes on: advice right behind a limit
// must queue after it, not cancel it, while a later limit cancels what is still being said.
TEST(SpeechDispatcher, OnlyALimitCutsOffWhatIsBeingSaid) {
  SsipStandIn standIn(SocketPath("ssip-advice"));
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + SocketPath("ssip-advice").string()).c_str(), 1);
  auto voice = MakeSystemVoice([](const std::string&) {});
  const auto textsArrive = [&](std::size_t count) {
    for (int i = 0; i < 1000 && standIn.Texts().size() < count; ++i) {
      std::this_thread::sleep_for(10ms);
    }
    return standIn.Texts().size() == count;
  };
  voice->Say({"Speed limit 80", "en"}, Clock::now());
  voice->Say({"Rest stop soon", "en", AnnouncementKind::Advice}, Clock::now());
  ASSERT_TRUE(textsArrive(2)) << ::testing::PrintToString(standIn.Commands());
  voice->Say({"Speed limit 60", "en"}, Clock::now());
  ASSERT_TRUE(textsArrive(3)) << ::testing::PrintToString(standIn.Commands());
  EXPECT_EQ(standIn.Texts(),
            (std::vector<std::string>{"Speed limit 80", "Rest stop soon", "Speed limit 60"}));
  std::vector<std::string> spoken;  // each CANCEL and SPEAK, in order
  for (std::string command : standIn.Commands()) {
    for (char& c : command) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (command.starts_with("CANCEL") || command == "SPEAK") spoken.push_back(command);
  }
  EXPECT_EQ(spoken,
            (std::vector<std::string>{"CANCEL SELF", "SPEAK", "SPEAK", "CANCEL SELF", "SPEAK"}));
  unsetenv("SPEECHD_ADDRESS");
}

TEST(SpeechDispatcher, MissingServiceIsReportedNotThrownNorWaitedFor) {
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + SocketPath("nobody").string()).c_str(), 1);
  std::promise<std::string> report;
  auto voice = MakeSystemVoice([&](const std::string& failure) { report.set_value(failure); });
  voice->Say({"Speed limit 80", "en"}, Clock::now());
  auto reported = report.get_future();
  ASSERT_EQ(reported.wait_for(30s), std::future_status::ready);
  const std::string failure = reported.get();
  EXPECT_NE(failure, "");
  EXPECT_EQ(failure.find('\n'), std::string::npos) << failure;
  unsetenv("SPEECHD_ADDRESS");
}

}  // namespace
}  // namespace dashwatch::speech
