#pragma once

#include <cstdint>

namespace dashwatch::platform {

// Lets the running program with this process id put its window in front. Windows gives the
// foreground only to the program the user just started (the later start), which may pass
// it on; elsewhere the window system decides and there is nothing to do.
void AllowForegroundTo(std::int64_t processId);

}  // namespace dashwatch::platform
