#pragma once

namespace dashwatch::platform {

// Where the C library finds the local time zone in a file, it looks at that file again at
// every local-time conversion unless TZ names it; Qt converts times whenever it paints a
// group box (its cached frame picture is keyed by a file date), so the running dashboard
// would read the disk several times a second. Names the system's zone file in TZ when TZ is
// unset, so the zone of the start holds for the run. Called once at start-up, before any
// thread is made.
void KeepTimeZoneOfTheStart();

}  // namespace dashwatch::platform
