#pragma once

#include <filesystem>

#include <QObject>

#include "settings/SettingsValues.h"

namespace dashwatch::session {

// The settings as the user has them now, from the settings file at start-up and from each
// edit since. The settings panel and the options dialog edit it, the session reads it, and
// saving writes it: no one reads the settings back from a control.
class LiveSettings final : public QObject {
  Q_OBJECT

 public:
  // Reads the file (no file: every default) and writes it back at once unchanged. Throws
  // settings::SettingsError.
  explicit LiveSettings(std::filesystem::path file);
  // Settings of no file, for tests and tools; Save() is then refused.
  explicit LiveSettings(const settings::SettingsValues& values);

  const settings::SettingsValues& Values() const { return values_; }
  // Takes the values; `changed` follows when they differ from those held.
  void Change(const settings::SettingsValues& values);

  // Writes the values held to the file. Throws settings::SettingsError.
  void Save() const;

 signals:
  void changed(const settings::SettingsValues& now, const settings::SettingsValues& before);

 private:
  std::filesystem::path file_;
  settings::SettingsValues values_;
};

}  // namespace dashwatch::session
