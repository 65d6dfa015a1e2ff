#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "Voice.h"

namespace dashwatch::speech {

// A voice that delivers announcements one at a time on a thread of its own, each once its
// time has come. Only the newest waiting limit is kept, and it is delivered before any waiting
// advice: advice waits behind it, even advice due sooner. Advice is delivered oldest first,
// once no limit waits. The delivery step returns why it failed, or an empty text.
//
// Destroying the worker never waits for a delivery underway (a speech service that is slow
// to start, a port that takes long to answer): that thread finishes on its own, and its
// report is no longer passed on.
class AnnouncementWorker : public Voice {
 public:
  using Deliver = std::function<std::string(const Announcement&)>;

  // A cycle has at most this much advice to give. A voice that cannot keep up (a reader not
  // running, each try waiting for its time-out) drops the oldest rather than falling behind.
  static constexpr std::size_t kMaxWaitingAdvice = 4;

  AnnouncementWorker(Deliver deliver, DeliveryReport report);
  ~AnnouncementWorker() override;
  AnnouncementWorker(const AnnouncementWorker&) = delete;
  AnnouncementWorker& operator=(const AnnouncementWorker&) = delete;

  void Say(Announcement announcement, Clock::time_point notBefore) override;

 private:
  struct Pending {
    Announcement announcement;
    Clock::time_point notBefore;
  };
  // Everything the thread touches; it may outlive the worker.
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Pending> limit;
    std::deque<Pending> advice;
    std::uint64_t posted = 0;  // announcements so far: a wait for one's time sees any newer
    bool stopping = false;
    bool delivering = false;
    Deliver deliver;
    DeliveryReport report;

    bool Waiting() const { return limit || !advice.empty(); }
    // The limit if one waits, else the oldest advice.
    Pending& Next() { return limit ? *limit : advice.front(); }
    Announcement TakeNext();
  };

  static void Run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace dashwatch::speech
