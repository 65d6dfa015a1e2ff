#pragma once

#include <filesystem>

#include <QString>
#include <QUrl>

namespace dashwatch::window {

// What the About box's link shows and opens.
struct AboutLink {
  QString text;
  QUrl target;
};

// The maker's page where the build names a real one; otherwise the guide that ships with
// the program, shown as its file name, so that the link never leads nowhere.
AboutLink ChooseAboutLink(const QString& makerUrl, bool makerUrlSet,
                          const std::filesystem::path& guide);

// The guide that ships with the program: README.txt beside Dashwatch.exe on Windows,
// <prefix>/share/doc/dashwatch/README.md for <prefix>/bin/Dashwatch elsewhere (the build
// tree lays it out the same way).
std::filesystem::path GuideFile(const std::filesystem::path& executableDirectory);

}  // namespace dashwatch::window
