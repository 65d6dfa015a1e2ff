#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "game/FrameValues.h"
#include "game/TripleBuffer.h"

namespace dashwatch::plugin::test {
namespace {

// A value as large as a frame whose words must all agree: a reader that saw parts of two
// publications would find two numbers in it.
struct Pattern {
  std::uint64_t words[sizeof(FrameValues) / sizeof(std::uint64_t)];
};

TEST(TripleBuffer, NothingPublishedReadsAsNumberZero) {
  TripleBuffer<Pattern> buffer;
  EXPECT_EQ(buffer.Latest().number, 0u);
}

TEST(TripleBuffer, ReaderGetsTheLatestValue) {
  TripleBuffer<Pattern> buffer;
  Pattern value{};
  for (std::uint64_t i = 1; i <= 5; ++i) {
    value.words[0] = i;
    buffer.Publish(value);
  }
  EXPECT_EQ(buffer.Latest().number, 5u);
  EXPECT_EQ(buffer.Latest().value.words[0], 5u);
  value.words[0] = 6;
  buffer.Publish(value);
  EXPECT_EQ(buffer.Latest().value.words[0], 6u);
}

// The writer publishes as fast as it can while a reader reads as fast as it can: every value
// read is whole, and they never go back in time.
TEST(TripleBuffer, ReaderHammeringNeverSeesATornValue) {
  constexpr std::uint64_t kPublications = 200000;
  TripleBuffer<Pattern> buffer;
  std::atomic<bool> done{false};
  std::uint64_t torn = 0, backwards = 0, reads = 0;
  std::thread reader([&] {
    std::uint64_t last = 0;
    while (!done.load(std::memory_order_acquire)) {
      const auto& slot = buffer.Latest();
      const std::uint64_t first = slot.value.words[0];
      for (const std::uint64_t word : slot.value.words) torn += word != first;
      backwards += slot.number < last;
      if (slot.number != 0) torn += first != slot.number;
      last = slot.number;
      ++reads;
    }
  });
  Pattern value{};
  for (std::uint64_t i = 1; i <= kPublications; ++i) {
    for (std::uint64_t& word : value.words) word = i;
    buffer.Publish(value);
  }
  done.store(true, std::memory_order_release);
  reader.join();
  EXPECT_EQ(torn, 0u);
  EXPECT_EQ(backwards, 0u);
  EXPECT_GT(reads, 0u);
  EXPECT_EQ(buffer.Latest().number, kPublications);
}

}  // namespace
}  // namespace dashwatch::plugin::test
