#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dashwatch::plugin {

// The value for Access-Control-Allow-Origin as a user writes it: "*", "null" (pages opened
// from a file), or one origin, scheme "://" host [":" port] without a path
// ("http://192.168.1.20:8080"). Scheme and host come back in lower case, the way browsers
// send them; anything else (a path, a slash at the end, spaces, control bytes) is none, so
// nothing a file holds can add to or break a response's headers.
std::optional<std::string> NormalizeAllowedOrigin(std::string_view text);

}  // namespace dashwatch::plugin
