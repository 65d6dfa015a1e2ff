#include "TimeZoneOfTheStart.h"

namespace dashwatch::platform {

// Windows keeps its time zone in the registry, read once by the C library.
void KeepTimeZoneOfTheStart() {}

}  // namespace dashwatch::platform
