#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "server/PluginLog.h"

namespace dashwatch::plugin {
namespace {

TEST(PluginLog, HandsOverTheLinesOnceInTheOrderPosted) {
  PluginLog log;
  log.Post(sdk::LogType::Message, "one");
  log.Post(sdk::LogType::Warning, "two");
  EXPECT_EQ(log.TakeIfFree(), (std::vector<PluginLog::Line>{{sdk::LogType::Message, "one"},
                                                            {sdk::LogType::Warning, "two"}}));
  EXPECT_TRUE(log.TakeIfFree().empty());
}

TEST(PluginLog, KeepsABoundedNumberWhileNobodyTakesThem) {
  PluginLog log;
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&log, t] {
      for (int i = 0; i < 100; ++i) log.Post(sdk::LogType::Error, std::to_string(t));
    });
  }
  for (auto& poster : posters) poster.join();
  EXPECT_EQ(log.TakeIfFree().size(), PluginLog::kMaxWaitingLines);
  log.Post(sdk::LogType::Message, "after");
  EXPECT_EQ(log.TakeIfFree().size(), 1u);
}

}  // namespace
}  // namespace dashwatch::plugin
