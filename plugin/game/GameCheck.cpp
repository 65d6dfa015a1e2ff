#include "game/GameCheck.h"

#include "game/ValuesOfFrame.h"

#include <string_view>

namespace dashwatch::plugin {
namespace {

constexpr std::uint32_t kGameMajor = 1;

// Game ids are lower-case letters, digits and '_'; anything else is shown as '?', and a long
// id is cut, so that the log line stays one short line of plain text.
std::string Printable(std::string_view text) {
  constexpr std::size_t kLongest = 32;
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
    const char c = text[i];
    out += c > 0x20 && c < 0x7F ? c : '?';
  }
  if (text.size() > kLongest) out += "...";
  return out;
}

}  // namespace

GameCheck CheckGame(std::uint32_t apiVersion, const sdk::InitParams& params) {
  GameCheck check;
  if (apiVersion != sdk::kApi100 && apiVersion != sdk::kApi101) {
    check.problem =
        "telemetry API " + VersionText(apiVersion) + " is not supported (1.00 and 1.01 are)";
    return check;
  }
  const std::string_view id = params.common.gameId != nullptr ? params.common.gameId : "";
  if (id == "eut2") {
    check.game = GameKind::Ets2;
  } else if (id == "ats") {
    check.game = GameKind::Ats;
  } else {
    check.problem = "the game \"" + Printable(id) +
                    "\" is not supported (Euro Truck Simulator 2 \"eut2\" and American Truck "
                    "Simulator \"ats\" are)";
    return check;
  }
  if (sdk::MajorOf(params.common.gameVersion) != kGameMajor) {
    check.problem = "the game's telemetry version " + VersionText(params.common.gameVersion) +
                    " is not supported (1.x is)";
    return check;
  }
  check.supported = true;
  return check;
}

}  // namespace dashwatch::plugin
