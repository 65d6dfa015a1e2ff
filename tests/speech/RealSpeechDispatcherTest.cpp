// The system's voice against a real speech-dispatcher, started for the test alone on a socket
// of its own. Its output module takes 0.8 s for each text and writes down each text it said
// to the end; a text cut off leaves nothing. So the file holds what a driver heard, in order.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>

#include "speech/SystemVoice.h"

namespace dashwatch::speech {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class RealSpeechDispatcher : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const std::filesystem::path conf = Path("conf");
    std::filesystem::create_directories(conf / "modules");
    std::filesystem::create_directories(Path("logs"));
    // No sound card needed: ALSA's null device takes the (empty) audio.
    std::ofstream(conf / "speechd.conf") << "AddModule \"slow\" \"sd_generic\" \"slow.conf\"\n"
                                            "DefaultModule slow\n"
                                            "AudioOutputMethod \"alsa\"\n"
                                            "AudioALSADevice \"null\"\n";
    std::ofstream(conf / "modules" / "slow.conf")
        << "GenericExecuteSynth \"sleep 0.8; printf '%s\\\\n' \\'$DATA\\' >> "
        << Path("heard.txt").string() << "\"\n"
        << "GenericCmdDependency \"sleep\"\n"
           "AddVoice \"en\" \"male1\" \"slow\"\n"
           "DefaultVoice \"slow\"\n"
           "GenericLanguage \"en\" \"en\" \"utf-8\"\n";
    const std::string socket = Path("speechd.sock").string();
    service_.start(
        "speech-dispatcher",
        {"-s", "-t", "0", "-C", QString::fromStdString(conf.string()), "-c", "unix_socket", "-S",
         QString::fromStdString(socket), "-L", QString::fromStdString(Path("logs").string()), "-P",
         QString::fromStdString(Path("pid").string())});
    ASSERT_TRUE(service_.waitForStarted(10000))
        << "speech-dispatcher is one of the packages scripts/install-deps.sh installs";
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) {
      std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(std::filesystem::exists(socket)) << service_.readAllStandardError().toStdString();
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).c_str(), 1);
  }
  void TearDown() override {
    unsetenv("SPEECHD_ADDRESS");
    service_.terminate();
    if (!service_.waitForFinished(5000)) service_.kill();
    service_.waitForFinished(5000);
  }

  std::filesystem::path Path(const char* name) const {
    return std::filesystem::path(dir_.path().toStdString()) / name;
  }

  QTemporaryDir dir_;
  QProcess service_;
};

// A new limit while advice is being said cuts it off; the advice is said again, whole, after
// the limit, and every text is reported said only once the service has said it to the end.
TEST_F(RealSpeechDispatcher, ALimitComesFirstAndNoAdviceIsLost) {
  std::mutex mutex;
  std::vector<AnnouncementReport> reports;
  auto voice = MakeSystemVoice([&](const AnnouncementReport& report) {
    const std::lock_guard lock(mutex);
    reports.push_back(report);
  });
  const auto reported = [&] {
    const std::lock_guard lock(mutex);
    return reports;
  };
  const auto waitForReports = [&](std::size_t count) {
    for (int i = 0; i < 200 && reported().size() < count; ++i) std::this_thread::sleep_for(50ms);
    return reported().size() >= count;
  };
  voice->Say({"Speed limit 80", "en"}, Clock::now());
  voice->Say({"Fuel for 80 km, 120 km to go", "en", AnnouncementKind::Advice, 1}, Clock::now());
  voice->Say({"Time for a rest stop", "en", AnnouncementKind::Advice, 2}, Clock::now());
  ASSERT_TRUE(waitForReports(1));
  std::this_thread::sleep_for(400ms);  // the first advice is being said now
  voice->Say({"Speed limit 60", "en"}, Clock::now());
  ASSERT_TRUE(waitForReports(4)) << ::testing::PrintToString(Lines(Path("heard.txt")));

  EXPECT_EQ(Lines(Path("heard.txt")),
            (std::vector<std::string>{"Speed limit 80", "Speed limit 60",
                                      "Fuel for 80 km, 120 km to go", "Time for a rest stop"}));
  for (const AnnouncementReport& report : reported()) {
    EXPECT_EQ(report.fate, AnnouncementFate::Said) << report.topic << ": " << report.failure;
  }
}

}  // namespace
}  // namespace dashwatch::speech
