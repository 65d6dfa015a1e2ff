#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Speaker.h"
#include "Voice.h"

namespace dashwatch::speech {

// A voice that says announcements one at a time on a thread of its own, each once its time
// has come. Only the newest waiting limit is kept, and it goes before any waiting advice once
// due; advice goes oldest first, and waits at most kAdviceHeldAtMost behind a limit not yet
// due (a limit that changes every cycle must not silence the advice). With a speaker that
// tells ends, the next text goes only once the last has ended, and a limit that comes due
// cuts off what is being said: a stale limit is dropped, advice is said again, whole, after
// the limit. Every announcement handed over is reported once: said, failed or dropped.
//
// Destroying the worker never waits for a delivery underway (a speech service that is slow
// to start, a port that takes long to answer): that thread finishes on its own, and its
// report is no longer passed on.
class AnnouncementWorker : public Voice {
 public:
  // A speaker without end notices, as one step: gives why it failed, or an empty text.
  using Deliver = std::function<std::string(const Announcement&)>;
  using Now = std::function<Clock::time_point()>;

  // A cycle has at most this much advice to give. A voice that cannot keep up (a reader not
  // running, each try waiting for its time-out) drops the oldest rather than falling behind.
  static constexpr std::size_t kMaxWaitingAdvice = 4;
  // Not said by then after Say(): dropped, never said late.
  static constexpr std::chrono::seconds kStaleAfter{10};
  static constexpr std::chrono::seconds kAdviceHeldAtMost{2};
  // After a failure, the same failure for this long without trying again: a service that is
  // away is not asked once per announcement.
  static constexpr std::chrono::seconds kFailureHeldFor{1};

  AnnouncementWorker(Deliver deliver, DeliveryReport report, Now now = Clock::now);
  AnnouncementWorker(std::unique_ptr<Speaker> speaker, DeliveryReport report, Now now = Clock::now);
  ~AnnouncementWorker() override;
  AnnouncementWorker(const AnnouncementWorker&) = delete;
  AnnouncementWorker& operator=(const AnnouncementWorker&) = delete;

  void Say(Announcement announcement, Clock::time_point notBefore) override;

  // How long a speaker's end notice may take for this text before it counts as lost.
  static Clock::duration EndWaitFor(const Announcement& announcement);

 private:
  struct Pending {
    Announcement announcement;
    Clock::time_point notBefore;
    Clock::time_point handedOver;
  };
  struct Choice {
    std::optional<Pending> next;  // the one to say now, taken out of its queue
    Clock::time_point wake;       // otherwise when to look again
  };
  // Everything the thread touches; it may outlive the worker.
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Pending> limit;
    std::deque<Pending> advice;
    std::uint64_t posted = 0;   // announcements so far: a wait for one's time sees any newer
    std::uint64_t started = 0;  // texts handed to the speaker so far
    std::uint64_t ended = 0;    // the last of them whose end the speaker told
    bool endedWhole = false;
    bool stopping = false;
    bool delivering = false;
    std::string lastFailure;
    Clock::time_point lastFailureAt;
    std::unique_ptr<Speaker> speaker;
    DeliveryReport report;
    std::vector<AnnouncementReport> unsent;  // sent on the worker's thread, in order
    Now now;

    bool Waiting() const { return limit || !advice.empty(); }
    Choice Choose(Clock::time_point now);
    void Report(const Pending& pending, AnnouncementFate fate, const std::string& failure);
    void SendReports();
    void DropStale(Clock::time_point now);
    void QueueAdvice(Pending pending, bool atFront);
    void WaitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point wake,
                   const std::function<bool()>& done);
  };

  static void Run(const std::shared_ptr<State>& state);
  static void SayOne(const std::shared_ptr<State>& state, std::unique_lock<std::mutex>& lock,
                     Pending pending);
  static void AwaitEnd(const std::shared_ptr<State>& state, std::unique_lock<std::mutex>& lock,
                       Pending pending);

  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace dashwatch::speech
