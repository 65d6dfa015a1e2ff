#pragma once

#include <string_view>

#include <QString>

namespace dashwatch::texts {

// A text the subsystems made (UTF-8) as Qt holds it.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace dashwatch::texts
