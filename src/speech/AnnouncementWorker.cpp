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
    state_->limit.reset();
    state_->advice.clear();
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
    Pending pending{std::move(announcement), notBefore};
    if (pending.announcement.kind == AnnouncementKind::Limit) {
      state_->limit = std::move(pending);
    } else {
      state_->advice.push_back(std::move(pending));
      if (state_->advice.size() > kMaxWaitingAdvice) state_->advice.pop_front();
    }
    ++state_->posted;
  }
  state_->changed.notify_all();
}

Announcement AnnouncementWorker::State::TakeNext() {
  Announcement next = std::move(Next().announcement);
  if (limit) {
    limit.reset();
  } else {
    advice.pop_front();
  }
  return next;
}

void AnnouncementWorker::Run(const std::shared_ptr<State>& state) {
  std::unique_lock lock(state->mutex);
  for (;;) {
    state->changed.wait(lock, [&] { return state->stopping || state->Waiting(); });
    if (state->stopping) {
      // The delivery step and what it holds (a connection, a COM object) end on this thread,
      // the one that made them.
      Deliver finished = std::move(state->deliver);
      lock.unlock();
      return;
    }
    // Wait for the next one's time; a newer announcement may come first meanwhile (a limit
    // before the advice waited for, a limit in place of the one waited for).
    const Clock::time_point due = state->Next().notBefore;
    if (Clock::now() < due) {
      const std::uint64_t seen = state->posted;
      state->changed.wait_until(lock, due,
                                [&] { return state->stopping || state->posted != seen; });
      continue;
    }
    const Announcement announcement = state->TakeNext();
    state->delivering = true;
    lock.unlock();
    const std::string failure = state->deliver(announcement);
    lock.lock();
    state->delivering = false;
    if (state->report) state->report(failure);
  }
}

}  // namespace dashwatch::speech
