#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace dashwatch::settings {

// The offset of the first byte that does not begin a well-formed UTF-8 sequence (overlong
// forms, surrogates D800-DFFF, code points above 10FFFF and truncated sequences included),
// or nothing when the whole text is well-formed.
std::optional<std::size_t> FindInvalidUtf8(std::string_view bytes);

}  // namespace dashwatch::settings
