#pragma once

#include "IniContent.h"
#include "SettingsValues.h"

namespace dashwatch::settings {

// Looks up the ten values (and IniFile/Revision, read and ignored) in the read order; each
// missing or unreadable entry takes its default. Values are taken as they stand: SEVolume
// is brought into 0..100 by the window's track bar, not here.
SettingsValues ReadSettingsValues(const IniContent& content);

// Sets IniFile/Revision = 1 and the ten entries in the save order, then Option/Language and
// Option/Units where they are not the default (or the content holds them already).
void SetSettingsEntries(IniContent& content, const SettingsValues& values);

}  // namespace dashwatch::settings
