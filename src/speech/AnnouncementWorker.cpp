/*
 * Takes announcements from callers and speaks them one at a time on a thread of its own. Say()
 * files a text in the shared state and wakes Run(), which drops what is too old, picks what is due
 * and passes it to SayOne(). For a speaker that tells ends, AwaitEnd() then stays with the text
 * until it ends, is cut off or times out. One mutex guards the state; the thread gives it up to
 * wait and to call the speaker's Start() and CutOff(). Fates collect in a list that the thread
 * hands to the report callback.
 */
#include "AnnouncementWorker.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace dashwatch::speech {
namespace {

using namespace std::chrono_literals;

// A speaker of one step that blocks until it is done: Bouyomi-chan.
class StepSpeaker : public Speaker {
 public:
  explicit StepSpeaker(AnnouncementWorker::Deliver deliver) : deliver_(std::move(deliver)) {}
  // The notice is left unused: TellsEnd() stays false here, so SayOne() reports the text as said
  // once deliver_ returns an empty text.
  std::string Start(const Announcement& announcement, EndNotice) override {
    return deliver_(announcement);
  }

 private:
  AnnouncementWorker::Deliver deliver_;
};

// The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and gives back the English text.
std::string Why(const char* text) {
  return QCoreApplication::translate("AnnouncementWorker", text).toStdString();
}

}  // namespace

AnnouncementWorker::AnnouncementWorker(Deliver deliver, DeliveryReport report, Now now)
    : AnnouncementWorker(std::make_unique<StepSpeaker>(std::move(deliver)), std::move(report),
                         std::move(now)) {}

AnnouncementWorker::AnnouncementWorker(std::unique_ptr<Speaker> speaker, DeliveryReport report,
                                       Now now)
    : state_(std::make_shared<State>()) {
  state_->speaker = std::move(speaker);
  state_->report = std::move(report);
  state_->now = std::move(now);
  // Started last, once the state is filled in, as Run() reads it straight away. The thread
  // captures the state and not the worker, which may be gone before it.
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
  // Read under the lock that set stopping: when false, the thread can begin no new delivery, so
  // join() waits only for it to leave Run(). When true, it may be blocked in the speaker.
  if (delivering) {
    thread_.detach();
  } else {
    thread_.join();
  }
}

void AnnouncementWorker::Say(Announcement announcement, Clock::time_point notBefore) {
  {
    const std::lock_guard lock(state_->mutex);
    Pending pending{std::move(announcement), notBefore, state_->now()};
    if (pending.announcement.kind == AnnouncementKind::Limit) {
      if (state_->limit) {
        state_->Report(*state_->limit, AnnouncementFate::Dropped,
                       Why(QT_TRANSLATE_NOOP("AnnouncementWorker", "Replaced by a newer limit")));
      }
      state_->limit = std::move(pending);
    } else {
      state_->QueueAdvice(std::move(pending), /*atFront=*/false);
    }
    // Counted under the lock, so a wait that noted the old value wakes even when the queues look
    // the same, as when a limit replaces a limit.
    ++state_->posted;
  }
  state_->changed.notify_all();
}

// For example, ten kana are 30 bytes and get 4 s + 3 s = 7 s.
Clock::duration AnnouncementWorker::EndWaitFor(const Announcement& announcement) {
  // Far longer than any voice takes: a slow voice is never cut short, a lost notice is
  // noticed within seconds. A Japanese kana is three bytes.
  return 4s + 100ms * static_cast<int>(announcement.text.size());
}

void AnnouncementWorker::State::Report(const Pending& pending, AnnouncementFate fate,
                                       const std::string& failure) {
  unsent.push_back({pending.announcement.kind, pending.announcement.topic, fate, failure});
}

// Calls back with the mutex held, so the callback must not call Say() or destroy the worker: both
// lock the same mutex.
void AnnouncementWorker::State::SendReports() {
  for (const AnnouncementReport& sent : unsent) {
    if (report) report(sent);
  }
  unsent.clear();
}

// An interrupted advice put back at the front is the oldest again. With four others already
// waiting it makes five, and is itself the one dropped.
void AnnouncementWorker::State::QueueAdvice(Pending pending, bool atFront) {
  if (atFront) {
    advice.push_front(std::move(pending));
  } else {
    advice.push_back(std::move(pending));
  }
  if (advice.size() > kMaxWaitingAdvice) {
    Report(advice.front(), AnnouncementFate::Dropped,
           Why(QT_TRANSLATE_NOOP("AnnouncementWorker",
                                 "Too much advice waiting: the oldest "
                                 "was dropped")));
    advice.pop_front();
  }
}

// Advice is stored oldest first, so the loop can stop at the first fresh one. An advice put back
// keeps its first handedOver, so an interruption earns it no extra time. At exactly 10 s a text is
// still kept.
void AnnouncementWorker::State::DropStale(Clock::time_point now) {
  const auto stale = [now](const Pending& p) { return now - p.handedOver > kStaleAfter; };
  const std::string why =
      Why(QT_TRANSLATE_NOOP("AnnouncementWorker", "Not said within 10 s: dropped"));
  if (limit && stale(*limit)) {
    Report(*limit, AnnouncementFate::Dropped, why);
    limit.reset();
  }
  while (!advice.empty() && stale(advice.front())) {
    Report(advice.front(), AnnouncementFate::Dropped, why);
    advice.pop_front();
  }
}

// Example: advice is due at 0 s and a limit at 5 s. The advice is held until 2 s, so wake is min(2
// s, 5 s) and the advice goes first. With the limit due at 1 s, wake is 1 s and the limit goes
// first.
AnnouncementWorker::Choice AnnouncementWorker::State::Choose(Clock::time_point now) {
  Choice choice;
  if (limit && now >= limit->notBefore) {
    choice.next = std::move(*limit);
    limit.reset();
    return choice;
  }
  if (!advice.empty()) {
    // Advice waits for a limit not yet due, but not for ever: a limit that keeps changing
    // is always not yet due.
    const Clock::time_point adviceDue =
        advice.front().notBefore + (limit ? Clock::duration(kAdviceHeldAtMost) : 0s);
    if (now >= adviceDue) {
      choice.next = std::move(advice.front());
      advice.pop_front();
      return choice;
    }
    choice.wake = adviceDue;
  } else {
    choice.wake = Clock::time_point::max();
  }
  if (limit) choice.wake = std::min(choice.wake, limit->notBefore);
  return choice;
}

void AnnouncementWorker::State::WaitUntil(std::unique_lock<std::mutex>& lock,
                                          Clock::time_point wake,
                                          const std::function<bool()>& done) {
  // The clock may be the caller's own: the wait is for what remains of its time.
  const Clock::duration remaining = wake - now();
  if (remaining <= 0s) return;
  if (wake == Clock::time_point::max()) {
    changed.wait(lock, done);
  } else {
    changed.wait_for(lock, remaining, done);
  }
}

void AnnouncementWorker::Run(const std::shared_ptr<State>& state) {
  std::unique_lock lock(state->mutex);
  for (;;) {
    // Reports of announcements dropped by Say() go from here too, never from the caller's
    // thread.
    state->SendReports();
    state->changed.wait(
        lock, [&] { return state->stopping || state->Waiting() || !state->unsent.empty(); });
    state->SendReports();
    if (state->stopping) {
      // The speaker and what it holds (a connection, a COM object) end on this thread, the
      // one that made them.
      std::unique_ptr<Speaker> finished = std::move(state->speaker);
      lock.unlock();
      return;
    }
    const Clock::time_point now = state->now();
    state->DropStale(now);
    state->SendReports();
    if (!state->Waiting()) continue;
    Choice choice = state->Choose(now);
    if (!choice.next) {
      // A newer announcement may come first meanwhile (a limit before the advice waited
      // for, a limit in place of the one waited for).
      const std::uint64_t seen = state->posted;
      state->WaitUntil(lock, choice.wake, [&] { return state->stopping || state->posted != seen; });
      continue;
    }
    SayOne(state, lock, std::move(*choice.next));
  }
}

void AnnouncementWorker::SayOne(const std::shared_ptr<State>& state,
                                std::unique_lock<std::mutex>& lock, Pending pending) {
  // lastFailureAt is not renewed here, so a stream of texts cannot prolong the hold: after a
  // failure at 0 s, a text at 0.6 s fails untried and one at 1 s is tried.
  if (!state->lastFailure.empty() && state->now() - state->lastFailureAt < kFailureHeldFor) {
    state->Report(pending, AnnouncementFate::Failed, state->lastFailure);
    return;
  }
  const std::uint64_t serial = ++state->started;
  // A weak pointer, since the state owns the speaker: a speaker keeping a notice that shared the
  // state would keep both alive.
  Speaker::EndNotice ended = [weak = std::weak_ptr<State>(state), serial](bool whole) {
    if (const std::shared_ptr<State> owner = weak.lock()) {
      {
        const std::lock_guard endLock(owner->mutex);
        if (serial < owner->ended) return;  // a late notice of an older text
        owner->ended = serial;
        owner->endedWhole = whole;
      }
      owner->changed.notify_all();
    }
  };
  state->delivering = true;
  Speaker& speaker = *state->speaker;
  // Unlocked so that Say() and the destructor need not wait, and an end notice called inside
  // Start() can take the mutex. The speaker stays valid, as only this thread moves it out of the
  // state.
  lock.unlock();
  const std::string failure = speaker.Start(pending.announcement, std::move(ended));
  lock.lock();
  state->delivering = false;
  state->lastFailure = failure;
  state->lastFailureAt = state->now();
  if (!failure.empty()) {
    state->Report(pending, AnnouncementFate::Failed, failure);
  } else if (!speaker.TellsEnd()) {
    state->Report(pending, AnnouncementFate::Said, {});
  } else {
    AwaitEnd(state, lock, std::move(pending));
  }
}

void AnnouncementWorker::AwaitEnd(const std::shared_ptr<State>& state,
                                  std::unique_lock<std::mutex>& lock, Pending pending) {
  const std::uint64_t serial = state->started;
  const Clock::time_point endBy = state->now() + EndWaitFor(pending.announcement);
  for (;;) {
    if (state->stopping) return;
    if (state->ended == serial) {
      if (state->endedWhole) {
        state->Report(pending, AnnouncementFate::Said, {});
      } else {
        state->Report(pending, AnnouncementFate::Failed,
                      Why(QT_TRANSLATE_NOOP("AnnouncementWorker",
                                            "The voice stopped before the end of the text")));
      }
      return;
    }
    const Clock::time_point now = state->now();
    const bool limitDue = state->limit && now >= state->limit->notBefore;
    // When both hold, the limit decides: an advice is then queued again instead of counted as
    // failed.
    if (limitDue || now >= endBy) {
      Speaker& speaker = *state->speaker;
      state->delivering = true;
      // The end may be told during the cut, from any thread, so ended is looked at again
      // afterwards.
      lock.unlock();
      speaker.CutOff();
      lock.lock();
      state->delivering = false;
      if (state->ended == serial && state->endedWhole) {
        // It ended whole just before the cut: said, and not to be said again.
        state->Report(pending, AnnouncementFate::Said, {});
      } else if (!limitDue) {
        state->Report(pending, AnnouncementFate::Failed,
                      Why(QT_TRANSLATE_NOOP("AnnouncementWorker",
                                            "The voice did not tell when the text ended")));
      } else if (pending.announcement.kind == AnnouncementKind::Advice) {
        state->QueueAdvice(std::move(pending), /*atFront=*/true);  // said again, whole
      } else {
        state->Report(pending, AnnouncementFate::Dropped,
                      Why(QT_TRANSLATE_NOOP("AnnouncementWorker", "Replaced by a newer limit")));
      }
      return;
    }
    // A limit handed over later may be due earlier, so a change in posted also ends the wait and
    // the time is worked out anew.
    const Clock::time_point wake = state->limit ? std::min(endBy, state->limit->notBefore) : endBy;
    const std::uint64_t seen = state->posted;
    state->WaitUntil(lock, wake, [&] {
      return state->stopping || state->ended == serial || state->posted != seen;
    });
  }
}

}  // namespace dashwatch::speech
