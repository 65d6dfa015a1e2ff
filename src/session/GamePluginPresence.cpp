/*
 * Looks for the plugin in the game folders on disk and judges from an address's text alone whether
 * it names this machine. The two answers are worked out independently and share no state.
 */
#include "GamePluginPresence.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "games/FoundGames.h"
#include "plugininstall/PluginFile.h"

namespace dashwatch::session {

namespace {

bool HoldsOurPlugin(const std::filesystem::path& plugins, const char* fileName) {
  return plugininstall::MarkedVersionOf(plugins / fileName).has_value();
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

bool PluginInstalledInAGame(const games::SteamPlaces& steam) {
  try {
    for (const games::FoundGame& game : games::FindInstalledGames(steam)) {
      const std::filesystem::path bin = game.folder / "bin";
      if (game.nativeBuild &&
          HoldsOurPlugin(bin / "linux_x64" / "plugins", "dashwatch-telemetry.so")) {
        return true;
      }
      if (game.windowsBuild &&
          HoldsOurPlugin(bin / "win_x64" / "plugins", "dashwatch-telemetry.dll")) {
        return true;
      }
    }
  } catch (const std::exception&) {
    // A library that cannot be looked through tells nothing of the game.
  }
  return false;
}

bool AddressIsThisMachine(std::string_view address) {
  std::string host = Lower(address);
  if (const auto scheme = host.find("://"); scheme != std::string::npos) host.erase(0, scheme + 3);
  host = host.substr(0, host.find_first_of("/?#"));
  // Has to come before the cut at the first colon, which would leave only "[" of "[::1]:8080".
  if (host.rfind("[::1]", 0) == 0) return true;
  host = host.substr(0, host.find(':'));
  return host == "localhost" || host.rfind("127.", 0) == 0;
}

}  // namespace dashwatch::session
