#pragma once

#include <string>

namespace dashwatch::telemetry {

// The response body as UTF-8 text: valid bytes stay as they are, and each maximal invalid
// subsequence becomes U+FFFD, so one stray byte in a member nobody reads (a city name sent
// in another encoding) does not cost the whole document.
std::string DecodeUtf8(std::string bytes);

}  // namespace dashwatch::telemetry
