/*
 * Holds the current settings in memory, announces each change to them and saves them on request.
 */
#include "LiveSettings.h"

#include <utility>

#include "settings/SettingsFile.h"

namespace dashwatch::session {

LiveSettings::LiveSettings(std::filesystem::path file)
    : file_(std::move(file)), values_(settings::LoadSettingsFile(file_)) {}

LiveSettings::LiveSettings(const settings::SettingsValues& values) : values_(values) {}

void LiveSettings::Change(const settings::SettingsValues& values) {
  if (values == values_) return;
  // The new values are stored before the signal goes out, so a slot that calls Values() already
  // sees them.
  const settings::SettingsValues before = std::exchange(values_, values);
  emit changed(values_, before);
}

void LiveSettings::Save() const {
  if (file_.empty()) throw settings::SettingsError("no settings file to save to");
  settings::SaveSettingsFile(file_, values_);
}

}  // namespace dashwatch::session
