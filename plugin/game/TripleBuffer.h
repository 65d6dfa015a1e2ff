#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace dashwatch::plugin {

// Hands the latest value from one writer thread to one reader thread without a lock: three
// slots, one the writer fills, one the reader reads, one in the middle holding the latest
// value. Publishing copies into the writer's slot and swaps it with the middle one; reading
// swaps the middle slot in when it holds something newer. Both sides are wait-free: no lock,
// no allocation, no system call, so the game's thread never waits for a reader, and a reader
// never sees a value half written. The atomic exchanges hand each slot over with acquire and
// release order, so no slot is ever touched by both threads at once.
template <typename T>
class TripleBuffer {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  struct Slot {
    T value{};
    std::uint64_t number = 0;  // 1 for the first value published, 0 for none yet
  };

  // The writer's side (one thread).
  void Publish(const T& value) noexcept {
    Slot& slot = slots_[back_];
    std::memcpy(static_cast<void*>(&slot.value), &value, sizeof(T));
    slot.number = ++published_;
    const std::uint8_t previous = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel);
    back_ = previous & kIndexMask;
  }

  // The reader's side (one thread at a time): the latest value published, which stays as it
  // is until the reader's next call.
  const Slot& Latest() noexcept {
    if (middle_.load(std::memory_order_relaxed) & kFresh) {
      front_ = middle_.exchange(front_, std::memory_order_acq_rel) & kIndexMask;
    }
    return slots_[front_];
  }

 private:
  static constexpr std::uint8_t kFresh = 0x4;
  static constexpr std::uint8_t kIndexMask = 0x3;

  // Each slot on its own cache lines, so that the two threads do not share lines they write.
  struct alignas(64) PaddedSlot : Slot {};
  PaddedSlot slots_[3];
  alignas(64) std::atomic<std::uint8_t> middle_{1};
  alignas(64) std::uint8_t back_ = 0;   // the writer's
  std::uint64_t published_ = 0;         // the writer's
  alignas(64) std::uint8_t front_ = 2;  // the reader's
};

}  // namespace dashwatch::plugin
