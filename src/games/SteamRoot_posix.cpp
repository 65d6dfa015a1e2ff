#include <cstdlib>

#include "SteamLibraries.h"

namespace dashwatch::games {

// Steam on Linux lives under the home folder; there is no registry.
SteamPlaces SteamPlacesOfThisUser() {
  SteamPlaces places;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    places.home = home;
  }
  return places;
}

}  // namespace dashwatch::games
