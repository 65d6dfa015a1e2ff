#include "AnnouncementWorker.h"

#include <utility>

namespace dashwatch::speech {

AnnouncementWorker::AnnouncementWorker(Deliver deliver, DeliveryReport report)
    : state_(std::make_shared<State>()) {
  state_->deliver = std::move(deliver);
  state_->report = std::move(report);
  thread_ = std::thread([state = state_] { Run(state); });
}

AnnouncementWorker::~AnnouncementWorker() {
  bool delivering = false;
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
    state_->pending.reset();
    state_->report = nullptr;
    delivering = state_->delivering;
  }
  state_->changed.notify_all();
  if (delivering) {
    thread_.detach();
  } else {
    thread_.join();
  }
}

void AnnouncementWorker::Say(Announcement announcement, Clock::time_point notBefore) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->pending = Pending{std::move(announcement), notBefore};
  }
  state_->changed.notify_all();
}

void AnnouncementWorker::Run(const std::shared_ptr<State>& state) {
  std::unique_lock lock(state->mutex);
  for (;;) {
    state->changed.wait(lock, [&] { return state->stopping || state->pending.has_value(); });
    if (state->stopping) {
      // The delivery step and what it holds (a connection, a COM object) end on this thread,
      // the one that made them.
      Deliver finished = std::move(state->deliver);
      lock.unlock();
      return;
    }
    // Wait for the announcement's time; a newer one may take its place meanwhile.
    const Clock::time_point due = state->pending->notBefore;
    if (Clock::now() < due) {
      state->changed.wait_until(lock, due, [&] {
        return state->stopping || !state->pending || state->pending->notBefore != due;
      });
      continue;
    }
    const Announcement announcement = std::move(state->pending->announcement);
    state->pending.reset();
    state->delivering = true;
    lock.unlock();
    const std::string failure = state->deliver(announcement);
    lock.lock();
    state->delivering = false;
    if (state->report) state->report(failure);
  }
}

}  // namespace dashwatch::speech
