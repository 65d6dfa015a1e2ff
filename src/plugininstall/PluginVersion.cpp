#include "plugininstall/PluginVersion.h"

#include <algorithm>

namespace dashwatch::plugininstall {

namespace {

bool IsVersionCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

// The next dotted part of version from position, without its leading zeros; moves position
// past the part and its dot.
std::string_view NextPart(std::string_view version, size_t& position) {
  if (position >= version.size()) {
    return {};
  }
  const size_t dot = std::min(version.find('.', position), version.size());
  std::string_view part = version.substr(position, dot - position);
  position = dot + 1;
  const size_t firstDigit = part.find_first_not_of('0');
  return firstDigit == std::string_view::npos ? std::string_view{} : part.substr(firstDigit);
}

// Whole numbers written without leading zeros compare by length first, then digit by digit:
// no part can overflow.
int CompareParts(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) {
    return left.size() < right.size() ? -1 : 1;
  }
  return left.compare(right) < 0 ? -1 : (left == right ? 0 : 1);
}

}  // namespace

std::optional<std::string> FindMarkedVersion(std::string_view bytes) {
  const size_t marker = bytes.find(kVersionMarkerPrefix);
  if (marker == std::string_view::npos) {
    return std::nullopt;
  }
  const size_t start = marker + kVersionMarkerPrefix.size();
  size_t end = start;
  while (end < bytes.size() && IsVersionCharacter(bytes[end])) {
    ++end;
  }
  return std::string(bytes.substr(start, end - start));
}

int CompareVersions(std::string_view left, std::string_view right) {
  size_t leftPosition = 0;
  size_t rightPosition = 0;
  while (leftPosition < left.size() || rightPosition < right.size()) {
    const int order = CompareParts(NextPart(left, leftPosition), NextPart(right, rightPosition));
    if (order != 0) {
      return order;
    }
  }
  return 0;
}

}  // namespace dashwatch::plugininstall
