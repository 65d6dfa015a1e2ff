#pragma once

#include <cstdio>
#include <cstdlib>

namespace dashwatch::fuzz {

// A property every input must keep. A broken one aborts, so libFuzzer keeps the input as a
// crash and the sanitizers print where it happened.
inline void Check(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

}  // namespace dashwatch::fuzz
