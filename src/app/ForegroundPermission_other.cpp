/*
 * Does nothing: the argument is ignored and the call has no effect.
 */
#include "ForegroundPermission.h"

namespace dashwatch::app {

void AllowForegroundTo(std::int64_t) {}

}  // namespace dashwatch::app
