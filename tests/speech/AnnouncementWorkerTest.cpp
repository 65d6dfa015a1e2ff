// The worker behind every voice: the newest waiting limit wins and goes before any advice,
// advice keeps its order, nothing is said before its time, and ending never waits for a
// delivery underway.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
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
  AnnouncementWorker worker(recorder.Deliver(1), [](const AnnouncementReport&) {});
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
  AnnouncementWorker worker(recorder.Deliver(2), [&](const AnnouncementReport& report) {
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.fate, AnnouncementFate::Said);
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
    AnnouncementWorker worker(recorder.Deliver(c.said.size()), [](const AnnouncementReport&) {});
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
        [&](const AnnouncementReport&) { reportedAfterEnd = true; });
    worker.Say({"hanging", "en"}, Clock::now());
    ASSERT_EQ(started.get_future().wait_for(10s), std::future_status::ready);
  }
  release->set_value();
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(reportedAfterEnd);
}

// A clock of the test's own: steady time moved on by what the test adds.
struct TestClock {
  std::atomic<Clock::rep> offset = 0;
  Clock::time_point Now() const { return Clock::now() + Clock::duration(offset.load()); }
  void Advance(Clock::duration by) { offset += by.count(); }
};

// Keeps every report, and what was delivered when by the test's clock.
struct Log {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<AnnouncementReport> reports;
  std::vector<std::pair<std::string, Clock::time_point>> delivered;

  DeliveryReport Report() {
    return [this](const AnnouncementReport& report) {
      const std::lock_guard lock(mutex);
      reports.push_back(report);
      changed.notify_all();
    };
  }
  bool WaitForReports(std::size_t count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 10s, [&] { return reports.size() >= count; });
  }
  std::vector<std::string> Delivered() {
    const std::lock_guard lock(mutex);
    std::vector<std::string> texts;
    for (const auto& d : delivered) texts.push_back(d.first);
    return texts;
  }
  int Count(AnnouncementFate fate) {
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(reports.begin(), reports.end(),
                                          [&](const auto& r) { return r.fate == fate; }));
  }
};

// A limit that changes every 200 ms, each after a 550 ms cue, is never due while it
// flickers: the advice goes ahead after 2 s, and the limit that holds at last is said once.
TEST(AnnouncementWorker, AFlickeringLimitHoldsAdviceBackAtMostTwoSeconds) {
  TestClock clock;
  Log log;
  AnnouncementWorker worker(
      [&](const Announcement& a) {
        const std::lock_guard lock(log.mutex);
        log.delivered.emplace_back(a.text, clock.Now());
        return std::string();
      },
      log.Report(), [&] { return clock.Now(); });
  const Clock::time_point start = clock.Now();
  worker.Say({"Speed limit 0", "en"}, start + 550ms);
  worker.Say({"Rest stop soon", "en", AnnouncementKind::Advice, 7}, start);
  int limit = 1;
  for (; limit <= 20; ++limit) {  // 4 s of flicker, by the test's clock
    clock.Advance(200ms);
    worker.Say({"Speed limit " + std::to_string(limit), "en"}, clock.Now() + 550ms);
    std::this_thread::sleep_for(5ms);
  }
  clock.Advance(600ms);  // the last limit has held for its cue
  ASSERT_TRUE(log.WaitForReports(22));
  const std::lock_guard lock(log.mutex);
  ASSERT_EQ(log.delivered.size(), 2u);
  EXPECT_EQ(log.delivered[0].first, "Rest stop soon");
  EXPECT_GE(log.delivered[0].second, start + 2s);
  EXPECT_LE(log.delivered[0].second, start + 2s + 200ms);
  EXPECT_EQ(log.delivered[1].first, "Speed limit 20");
  int dropped = 0;
  for (const AnnouncementReport& r : log.reports) {
    if (r.fate == AnnouncementFate::Dropped) ++dropped;
    if (r.topic == 7) {
      EXPECT_EQ(r.fate, AnnouncementFate::Said);
    }
  }
  EXPECT_EQ(dropped, 20);  // every limit replaced while waiting
}

// The voice is away for 30 s (a delivery that hangs, by the test's clock) and back: what
// waited meanwhile is dropped and reported so, never said late; what comes now is said.
TEST(AnnouncementWorker, NothingHandedOverMoreThanTenSecondsAgoIsSaid) {
  TestClock clock;
  Log log;
  std::promise<void> back;
  std::shared_future<void> isBack = back.get_future().share();
  std::promise<void> started;
  AnnouncementWorker worker(
      [&](const Announcement& a) {
        {
          const std::lock_guard lock(log.mutex);
          log.delivered.emplace_back(a.text, clock.Now());
        }
        if (a.topic == 1) {
          started.set_value();
          isBack.wait();
          return std::string("away");
        }
        return std::string();
      },
      log.Report(), [&] { return clock.Now(); });
  worker.Say({"Speed limit 80", "en", AnnouncementKind::Limit, 1}, clock.Now());
  ASSERT_EQ(started.get_future().wait_for(10s), std::future_status::ready);
  worker.Say({"Speed limit ended", "en", AnnouncementKind::Limit, 2}, clock.Now());
  worker.Say({"Rest stop soon", "en", AnnouncementKind::Advice, 3}, clock.Now());
  clock.Advance(30s);
  back.set_value();
  ASSERT_TRUE(log.WaitForReports(3));
  clock.Advance(AnnouncementWorker::kFailureHeldFor);  // the failure is no longer held
  worker.Say({"Speed limit 60", "en", AnnouncementKind::Limit, 4}, clock.Now());
  worker.Say({"Fuel for 80 km", "en", AnnouncementKind::Advice, 5}, clock.Now());
  ASSERT_TRUE(log.WaitForReports(5));
  EXPECT_EQ(log.Delivered(),
            (std::vector<std::string>{"Speed limit 80", "Speed limit 60", "Fuel for 80 km"}));
  const std::lock_guard lock(log.mutex);
  std::vector<std::pair<int, AnnouncementFate>> fates;
  for (const AnnouncementReport& r : log.reports) fates.emplace_back(r.topic, r.fate);
  std::sort(fates.begin(), fates.end());
  EXPECT_EQ(fates, (std::vector<std::pair<int, AnnouncementFate>>{{1, AnnouncementFate::Failed},
                                                                  {2, AnnouncementFate::Dropped},
                                                                  {3, AnnouncementFate::Dropped},
                                                                  {4, AnnouncementFate::Said},
                                                                  {5, AnnouncementFate::Said}}));
}

// A speech service that is away is not asked once per announcement: for a second after a
// failure the same failure comes back without a try, then it is tried again.
TEST(AnnouncementWorker, AFailureIsHeldForASecondThenTriedAgain) {
  TestClock clock;
  Log log;
  int tries = 0;
  AnnouncementWorker worker(
      [&](const Announcement&) {
        ++tries;
        return std::string("refused");
      },
      log.Report(), [&] { return clock.Now(); });
  worker.Say({"one", "en", AnnouncementKind::Advice}, clock.Now());
  ASSERT_TRUE(log.WaitForReports(1));
  worker.Say({"two", "en", AnnouncementKind::Advice}, clock.Now());
  ASSERT_TRUE(log.WaitForReports(2));
  clock.Advance(AnnouncementWorker::kFailureHeldFor);
  worker.Say({"three", "en", AnnouncementKind::Advice}, clock.Now());
  ASSERT_TRUE(log.WaitForReports(3));
  const std::lock_guard lock(log.mutex);
  EXPECT_EQ(tries, 2);
  for (const AnnouncementReport& r : log.reports) {
    EXPECT_EQ(r.fate, AnnouncementFate::Failed);
    EXPECT_EQ(r.failure, "refused");
  }
}

}  // namespace
}  // namespace dashwatch::speech
