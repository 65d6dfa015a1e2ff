#pragma once

#include <stdexcept>
#include <string>

namespace dashwatch::telemetry {

// A telemetry value that the reads cannot use: a value text that does not convert, a member
// that is absent, or a parent that is not an object. It ends the read at that row and
// leaves the poll cycle; the message is shown to the user as it stands.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace dashwatch::telemetry
