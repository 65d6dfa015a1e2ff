// The exit hook that saves the session when Qt ends the program with exit() (a lost
// display): it runs after the static objects made before it was armed are destroyed, so
// what it calls must still be whole then. Each case runs in a fresh copy of this program,
// as the first use of the hook in that process.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/AbruptExit.h"

namespace dashwatch::app {
namespace {

TEST(AbruptExitDeathTest, ArmedShutDownRunsAtExitWithWhatItHolds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // Captures too large for std::function's own storage: they live on the heap, where the
        // sanitizer build sees any use after they were freed.
        const ShutDownAtAbruptExit hook(
            [window = std::string(64, 'w'), settings = std::string(100, 's')] {
              std::fprintf(stderr, "saved %zu\n", window.size() + settings.size());
            });
        std::exit(1);
      },
      ::testing::ExitedWithCode(1), "saved 164");
}

TEST(AbruptExitDeathTest, DisarmedHookDoesNothingAtExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        {
          const ShutDownAtAbruptExit hook([] { std::fputs("ran\n", stderr); });
        }
        std::fputs("ended\n", stderr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0),
      ::testing::AllOf(::testing::HasSubstr("ended"), ::testing::Not(::testing::HasSubstr("ran"))));
}

}  // namespace
}  // namespace dashwatch::app
