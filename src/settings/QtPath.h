#pragma once

#include <filesystem>

#include <QString>

namespace dashwatch::settings {

// The path as Qt's file classes take it.
QString ToQtPath(const std::filesystem::path& path);

}  // namespace dashwatch::settings
