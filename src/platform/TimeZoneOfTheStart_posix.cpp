#include "TimeZoneOfTheStart.h"

#include <stdlib.h>

namespace dashwatch::platform {

void KeepTimeZoneOfTheStart() {
  // The leading colon is the C library's form for "the zone in this file".
  if (getenv("TZ") == nullptr) setenv("TZ", ":/etc/localtime", 0);
}

}  // namespace dashwatch::platform
