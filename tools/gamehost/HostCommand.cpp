#include "HostCommand.h"

#include <charconv>
#include <cmath>

namespace dashwatch::gamehost {
namespace {

HostCommand Invalid(std::string why) {
  return {HostCommand::Kind::kInvalid, std::move(why), 0.0};
}

HostCommand ParseAt(std::string_view argument) {
  double seconds = 0.0;
  const char* end = argument.data() + argument.size();
  const auto result = std::from_chars(argument.data(), end, seconds);
  if (argument.empty() || result.ec != std::errc() || result.ptr != end ||
      !std::isfinite(seconds) || seconds < 0.0 || seconds > kMaxDriveSeconds) {
    return Invalid("at takes seconds of the drive (0 to 1000000000)");
  }
  return {HostCommand::Kind::kAt, {}, seconds};
}

HostCommand ParseCity(std::string_view argument) {
  const auto space = argument.find(' ');
  const std::string_view which = argument.substr(0, space);
  const std::string_view city =
      space == std::string_view::npos ? std::string_view() : argument.substr(space + 1);
  if (which != "source" && which != "destination") {
    return Invalid("city takes source or destination, then the city");
  }
  if (city.empty()) {
    return Invalid("city needs a name");
  }
  return {which == "source" ? HostCommand::Kind::kSourceCity : HostCommand::Kind::kDestinationCity,
          std::string(city), 0.0};
}

}  // namespace

HostCommand ParseHostCommand(std::string_view line) {
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  if (line.size() > kMaxCommandLength) {
    return Invalid("line too long");
  }
  if (line.find_first_not_of(' ') == std::string_view::npos) {
    return {};
  }
  const auto space = line.find(' ');
  const std::string_view word = line.substr(0, space);
  const std::string_view argument =
      space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
  if (word == "city") {
    return ParseCity(argument);
  }
  if (word == "at") {
    return ParseAt(argument);
  }
  struct Plain {
    std::string_view word;
    HostCommand::Kind kind;
  };
  static constexpr Plain kPlain[] = {
      {"pause", HostCommand::Kind::kPause},     {"start", HostCommand::Kind::kStart},
      {"deliver", HostCommand::Kind::kDeliver}, {"cancel", HostCommand::Kind::kCancel},
      {"job", HostCommand::Kind::kJob},         {"reinit", HostCommand::Kind::kReinit},
      {"reload", HostCommand::Kind::kReload},   {"timing", HostCommand::Kind::kTiming},
      {"quit", HostCommand::Kind::kQuit},
  };
  for (const Plain& plain : kPlain) {
    if (word == plain.word) {
      if (!argument.empty()) {
        return Invalid(std::string(word) + " takes nothing after it");
      }
      return {plain.kind, {}, 0.0};
    }
  }
  return Invalid("unknown command '" + std::string(word) + "'");
}

}  // namespace dashwatch::gamehost
