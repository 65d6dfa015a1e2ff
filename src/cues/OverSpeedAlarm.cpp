#include "OverSpeedAlarm.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

namespace dashwatch::cues {

namespace {

// Reads a label text made with "%3d": leading spaces, an optional sign, then digits to the
// end. Anything else, or a number outside the 32-bit range, is not a reading.
std::optional<std::int32_t> ReadLabelInteger(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    return std::nullopt;
  }
  text.remove_prefix(start);
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') {
      return std::nullopt;  // from_chars would take "+-5" as -5
    }
  }
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

void OverSpeedAlarm::CheckOverSpeed(std::string_view speedText, std::string_view limitText,
                                    const std::function<bool()>& speedOverChecked,
                                    AlarmChannel& alarm) {
  const std::optional<std::int32_t> limit =
      limitText.find("---") == std::string_view::npos ? ReadLabelInteger(limitText) : std::nullopt;
  if (!limit) {
    // No limit shown: only an episode that is going on ends.
    if (overSpeedLatched_) {
      EndEpisode(speedOverChecked, alarm);
    }
    return;
  }
  const std::optional<std::int32_t> speed = ReadLabelInteger(speedText);
  // 64-bit, so that a limit near the top of the 32-bit range does not wrap round.
  const bool over = speed && std::int64_t{*speed} > std::int64_t{*limit} + kToleranceKmh;
  if (!over) {
    // Stopped in every such cycle while the box is checked, so that an alarm left looping
    // by an episode that ended with the box unchecked is silenced here.
    EndEpisode(speedOverChecked, alarm);
    return;
  }
  if (!overSpeedLatched_) {
    overSpeedLatched_ = true;
    if (speedOverChecked()) {
      alarm.PlayLoop(kAlarmSoundNumber, kPlayLoopSecond, kPlayLoopThird);
    }
  }
}

void OverSpeedAlarm::EndEpisode(const std::function<bool()>& speedOverChecked,
                                AlarmChannel& alarm) {
  overSpeedLatched_ = false;
  if (speedOverChecked()) {
    alarm.Stop(kAlarmSoundNumber);
  }
}

}  // namespace dashwatch::cues
