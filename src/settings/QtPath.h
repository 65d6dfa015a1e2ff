#pragma once

#include <filesystem>

#include <QString>

namespace dashwatch::settings {

// The path as Qt's file classes take it.
QString ToQtPath(const std::filesystem::path& path);
// A path Qt names (from a file dialog, say) as the file system's own.
std::filesystem::path FromQtPath(const QString& path);

}  // namespace dashwatch::settings
