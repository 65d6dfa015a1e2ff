#pragma once

#include <string>

#include "FetchFailure.h"

namespace dashwatch::telemetry {

// Why a fetch gave no body, in the English words that dashwatch-probe, the benchmarks and the
// tests print ("connection refused", "HTTP status 404", libcurl's own words for Other);
// empty for None. The window's words come from texts/, in the user's language.
std::string DescribeFetchFailure(const FetchFailure& failure);

}  // namespace dashwatch::telemetry
