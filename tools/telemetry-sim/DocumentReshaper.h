#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dashwatch::sim {

// Rewrites a telemetry document the way other servers or versions might send it. Each
// gives nothing when the document is not a JSON object (a replay line may be anything).
// The same document and variant always give the same result.

// Every object's members in another order, extra members here and there, and members that
// the dashboard does not read dropped or given a value of another kind. What the dashboard
// reads stays as it was, so it shows exactly what the document shows.
std::optional<std::string> Reshaped(std::string_view document, std::uint32_t variant);

// One member that the dashboard reads given a value that is no number (a string, null, an
// object; for the gear a fraction).
std::optional<std::string> WithUnconvertibleValue(std::string_view document, std::uint32_t variant);

// One member that the dashboard reads ("truck", "placement", "navigation" included) left out.
std::optional<std::string> WithMissingMember(std::string_view document, std::uint32_t variant);

}  // namespace dashwatch::sim
