#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dashwatch::plugininstall {

// The text that Dashwatch's game plugin carries in its file, followed by its dotted version
// and a null byte (plugin/library/VersionMarker.cpp writes it).
inline constexpr std::string_view kVersionMarkerPrefix = "DASHWATCH-TELEMETRY-PLUGIN-VERSION:";

// The version after the first marker in a file's bytes (digits and dots, possibly empty);
// nothing when the bytes hold no marker.
std::optional<std::string> FindMarkedVersion(std::string_view bytes);

// Compares dotted versions part by part as whole numbers of any length ("1.10" > "1.9");
// a missing part counts as 0 ("1.2" equals "1.2.0"). Negative, zero or positive.
int CompareVersions(std::string_view left, std::string_view right);

}  // namespace dashwatch::plugininstall
