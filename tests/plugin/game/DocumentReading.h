#pragma once

#include <simdjson.h>

#include <string>
#include <variant>

#include "game/FrameValues.h"

namespace dashwatch::plugin::test {

// A member of a document as the dashboards read it: text, number or flag.
using Member = std::variant<std::string, double, bool>;

// The document the plugin serves for frame (plugin version "1.2.0").
std::string DocumentOf(const FrameValues& frame);

// The member at a JSON pointer ("/truck/speed") of a document, parsed by simdjson's
// validating parser; a test failure if the document is not JSON or has no such member.
Member MemberAt(const std::string& document, const char* pointer);

}  // namespace dashwatch::plugin::test
