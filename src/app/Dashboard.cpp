#include "Dashboard.h"

#include <QLocale>

#include "games/SteamLibraries.h"
#include "session/CueBufferAllocationFailed.h"
#include "texts/Languages.h"
#include "window/OwnMessageBox.h"

namespace dashwatch::app {

Dashboard::Dashboard(const std::filesystem::path& settingsFile, const ProgramPlaces& places) {
  // The system's language until the settings say otherwise, so that their own errors are
  // already in it.
  translations_.Use(texts::ChooseLanguage(QLocale::system().uiLanguages(), {}));
  settings_.emplace(settingsFile);
  try {
    session_.emplace(*settings_, translations_, places.sounds, games::SteamPlacesOfThisUser(),
                     places.carriedPlugins);
  } catch (const session::CueBufferAllocationFailed&) {
    // Told in the settings' language, before the translations go.
    window::ShowOwnMessageBox(window::DashboardWindow::MemoryMessage());
    throw;
  }
  window_.emplace(*session_, places.aboutLink);
}

}  // namespace dashwatch::app
