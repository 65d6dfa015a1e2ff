/*
 * Supplies an AllowForegroundTo that ignores the process id and does nothing.
 */
#include "ForegroundPermission.h"

namespace dashwatch::platform {

void AllowForegroundTo(std::int64_t) {}

}  // namespace dashwatch::platform
