#pragma once

#include <string>
#include <vector>

namespace dashwatch::plugin_test {

// Where two telemetry documents differ, member by member ("truck.speed: 88.0 vs 87.9"):
// every member of `expected` must be in `actual` with the same kind and value. Texts,
// booleans and integers must be equal; numbers with a fraction may differ by what the
// game's single-precision floats lose (a relative 1e-6) plus half the last written decimal.
// Members named in `ignored` ("game.telemetryPluginVersion") are skipped.
std::vector<std::string> DocumentDifferences(const std::string& expected, const std::string& actual,
                                             const std::vector<std::string>& ignored = {});

}  // namespace dashwatch::plugin_test
