#pragma once

#include <QString>
#include <vector>

namespace dashwatch::iconexport {

// The sizes of the PNG icons installed into the hicolor theme.
const std::vector<int>& IconSizes();

// The relative paths under a hicolor folder of the icons named `name`: one PNG per size,
// then the scalable SVG.
std::vector<QString> IconFiles(const QString& name);

// Writes the program's speedometer as IconFiles(name) under hicolorFolder. False when a file
// cannot be written.
bool ExportIcons(const QString& name, const QString& hicolorFolder);

}  // namespace dashwatch::iconexport
