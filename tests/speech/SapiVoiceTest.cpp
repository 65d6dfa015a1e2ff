// The system's voice on Windows: SAPI either speaks or says why not (no voice installed, as
// under Wine), and never takes the program down.
#include <chrono>
#include <future>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "speech/SystemVoice.h"

namespace dashwatch::speech {
namespace {

using namespace std::chrono_literals;

TEST(SapiVoice, SpeaksOrReportsWhyNot) {
  std::promise<std::string> report;
  bool reported = false;
  auto voice = MakeSystemVoice([&](const AnnouncementReport& r) {
    if (!reported) report.set_value(r.failure);
    reported = true;
  });
  voice->Say({"Speed limit 80", "en"}, Clock::now());
  auto outcome = report.get_future();
  ASSERT_EQ(outcome.wait_for(60s), std::future_status::ready);
  const std::string failure = outcome.get();
  std::cout << "SAPI: " << (failure.empty() ? "spoken" : failure) << "\n";
  EXPECT_EQ(failure.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace dashwatch::speech
