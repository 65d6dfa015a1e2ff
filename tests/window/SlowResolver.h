#pragma once

namespace dashwatch::window::test {

// How long a look-up of a name ending in ".slow-name.test" takes before it fails. Only where
// the test program carries the slow resolver (DASHWATCH_SLOW_RESOLVER).
constexpr int kSlowResolveMs = 5000;

}  // namespace dashwatch::window::test
