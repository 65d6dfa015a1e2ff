#pragma once

#include <filesystem>

#include <QString>
#include <QUrl>

namespace dashwatch::app {

// What the About box's link shows and opens.
struct AboutLink {
  QString text;
  QUrl target;
};

// The maker's page where the build names a real one; otherwise the guide that ships with
// the program, shown as its file name, so that the link never leads nowhere.
AboutLink ChooseAboutLink(const QString& makerUrl, bool makerUrlSet,
                          const std::filesystem::path& guide);

// The link of this build and this copy of the program.
AboutLink ProgramAboutLink();

}  // namespace dashwatch::app
