/*
 * Passes a positive process id to AllowSetForegroundWindow; zero and negative ids are skipped.
 */
#include "ForegroundPermission.h"

#include <windows.h>

namespace dashwatch::platform {

void AllowForegroundTo(std::int64_t processId) {
  if (processId > 0) AllowSetForegroundWindow(static_cast<DWORD>(processId));
}

}  // namespace dashwatch::platform
