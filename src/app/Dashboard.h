#pragma once

#include <filesystem>
#include <optional>

#include "ProgramPlaces.h"
#include "session/DashboardSession.h"
#include "session/LiveSettings.h"
#include "texts/Translations.h"
#include "window/DashboardWindow.h"

namespace dashwatch::app {

// The pieces of a running dashboard, built in the order they depend on each other and gone in
// the reverse one: the translations, the live settings from the file, the session on them and
// the window, a view of the session.
class Dashboard {
 public:
  // Throws settings::SettingsError when the settings file cannot be read or written back, and
  // session::CueBufferAllocationFailed (after showing the memory message) when the cue buffer
  // cannot be had.
  Dashboard(const std::filesystem::path& settingsFile, const ProgramPlaces& places);
  Dashboard(const Dashboard&) = delete;
  Dashboard& operator=(const Dashboard&) = delete;

  window::DashboardWindow& Window() { return *window_; }

 private:
  texts::Translations translations_;
  std::optional<session::LiveSettings> settings_;
  std::optional<session::DashboardSession> session_;
  std::optional<window::DashboardWindow> window_;
};

}  // namespace dashwatch::app
