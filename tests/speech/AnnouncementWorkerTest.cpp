// The worker behind every voice: the newest waiting limit wins and goes before any advice,
// advice keeps its order, nothing is said before its time, and ending never waits for a
// delivery underway.
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "speech/AnnouncementWorker.h"

namespace dashwatch::speech {
namespace {

using namespace std::chrono_literals;

struct Recorder {
  std::mutex mutex;
  std::vector<std::string> said;
  std::vector<Clock::time_point> when;
  std::promise<void> first;
  std::promise<void> done;

  AnnouncementWorker::Deliver Deliver(std::size_t expected) {
    return [this, expected](const Announcement& a) {
      const std::lock_guard lock(mutex);
      said.push_back(a.text);
      when.push_back(Clock::now());
      if (said.size() == expected) done.set_value();
      return std::string();
    };
  }
};

TEST(AnnouncementWorker, NewerAnnouncementReplacesOneStillWaitingAndNoneComesEarly) {
  Recorder recorder;
  std::vector<std::string> reports;
  AnnouncementWorker worker(recorder.Deliver(1),
                            [&](const std::string& failure) { reports.push_back(failure); });
  const Clock::time_point due = Clock::now() + 300ms;
  worker.Say({"Speed limit 80", "en"}, due);
  worker.Say({"Speed limit 60", "en"}, due);
  ASSERT_EQ(recorder.done.get_future().wait_for(10s), std::future_status::ready);
  std::this_thread::sleep_for(400ms);  // a stale one would have come by now
  const std::lock_guard lock(recorder.mutex);
  EXPECT_EQ(recorder.said, std::vector<std::string>{"Speed limit 60"});
  EXPECT_GE(recorder.when.front(), due);
}

TEST(AnnouncementWorker, AnnouncementsPostedAfterADeliveryAreEachDelivered) {
  Recorder recorder;
  std::promise<void> reported;
  int reports = 0;
  AnnouncementWorker worker(recorder.Deliver(2), [&](const std::string& failure) {
    EXPECT_EQ(failure, "");
    if (++reports == 1) reported.set_value();
  });
  worker.Say({"one", "en"}, Clock::now());
  ASSERT_EQ(reported.get_future().wait_for(10s), std::future_status::ready);
  worker.Say({"two", "en"}, Clock::now());
  ASSERT_EQ(recorder.done.get_future().wait_for(10s), std::future_status::ready);
  const std::lock_guard lock(recorder.mutex);
  EXPECT_EQ(recorder.said, (std::vector<std::string>{"one", "two"}));
}

Announcement Advice(const char* text) {
  return {text, "en", AnnouncementKind::Advice};
}

// Posted at once, each with its delay; the limit is posted first, so that the worker always
// holds it when the advice comes.
TEST(AnnouncementWorker, LimitGoesBeforeAdviceAndOnlyANewerLimitReplacesIt) {
  struct Post {
    Announcement announcement;
    std::chrono::milliseconds delay;
  };
  struct Case {
    const char* name;
    std::vector<Post> posts;
    std::vector<std::string> said;
  };
  const Announcement limit80{"Speed limit 80", "en"};
  const Announcement limit60{"Speed limit 60", "en"};
  const std::vector<Case> cases = {
      {"a limit waiting for its chime goes before advice due now",
       {{limit80, 300ms}, {Advice("Rest stop soon"), 0ms}},
       {"Speed limit 80", "Rest stop soon"}},
      {"a newer limit replaces the waiting one, not the advice",
       {{limit80, 300ms}, {Advice("Rest stop soon"), 300ms}, {limit60, 300ms}},
       {"Speed limit 60", "Rest stop soon"}},
      {"advice never replaces a limit, and keeps its order",
       {{limit80, 300ms}, {Advice("one"), 0ms}, {Advice("two"), 0ms}, {Advice("three"), 0ms}},
       {"Speed limit 80", "one", "two", "three"}},
      {"advice beyond the bound drops the oldest",
       {{limit80, 300ms},
        {Advice("one"), 0ms},
        {Advice("two"), 0ms},
        {Advice("three"), 0ms},
        {Advice("four"), 0ms},
        {Advice("five"), 0ms}},
       {"Speed limit 80", "two", "three", "four", "five"}},
  };
  for (const Case& c : cases) {
    Recorder recorder;
    AnnouncementWorker worker(recorder.Deliver(c.said.size()), [](const std::string&) {});
    const Clock::time_point start = Clock::now();
    for (const Post& post : c.posts) worker.Say(post.announcement, start + post.delay);
    ASSERT_EQ(recorder.done.get_future().wait_for(10s), std::future_status::ready) << c.name;
    std::this_thread::sleep_for(100ms);  // anything more would have come by now
    const std::lock_guard lock(recorder.mutex);
    EXPECT_EQ(recorder.said, c.said) << c.name;
    EXPECT_GE(recorder.when.front(), start + 300ms) << c.name;
  }
}

// A delivery that hangs (a speech service slow to start) must not hold up the program's
// end: were the worker to wait for it, this test would never finish.
TEST(AnnouncementWorker, EndingDoesNotWaitForADeliveryUnderwayNorReportsIt) {
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  std::promise<void> started;
  bool reportedAfterEnd = false;
  {
    AnnouncementWorker worker(
        [&started, released](const Announcement&) {
          started.set_value();
          released.wait();
          return std::string("late");
        },
        [&](const std::string&) { reportedAfterEnd = true; });
    worker.Say({"hanging", "en"}, Clock::now());
    ASSERT_EQ(started.get_future().wait_for(10s), std::future_status::ready);
  }
  release->set_value();
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(reportedAfterEnd);
}

}  // namespace
}  // namespace dashwatch::speech
