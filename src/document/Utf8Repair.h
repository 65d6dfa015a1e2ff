#pragma once

#include <string>
#include <string_view>

namespace dashwatch::document {

// Appends bytes to out as UTF-8 text: valid sequences stay as they are, and each maximal
// invalid subsequence becomes U+FFFD, so a stray byte (a name in another encoding) never
// makes a document that strict JSON readers refuse.
void AppendValidUtf8(std::string& out, std::string_view bytes);

}  // namespace dashwatch::document
