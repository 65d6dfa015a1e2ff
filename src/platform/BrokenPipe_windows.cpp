#include "BrokenPipe.h"

namespace dashwatch::platform {

// Windows has no such signal: a write to a closed connection fails with an error.
void IgnoreBrokenPipes() {}

}  // namespace dashwatch::platform
