#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "Voice.h"

namespace dashwatch::speech {

// A voice that delivers announcements one at a time on a thread of its own. Only the newest waiting
// announcement is kept; it is delivered once its time has come. The delivery step returns
// why it failed, or an empty text.
//
// Destroying the worker never waits for a delivery underway (a speech service that is slow
// to start, a port that takes long to answer): that thread finishes on its own, and its
// report is no longer passed on.
class AnnouncementWorker : public Voice {
 public:
  using Deliver = std::function<std::string(const Announcement&)>;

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
    std::optional<Pending> pending;
    bool stopping = false;
    bool delivering = false;
    Deliver deliver;
    DeliveryReport report;
  };

  static void Run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace dashwatch::speech
