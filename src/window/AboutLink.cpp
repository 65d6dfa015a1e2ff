#include "AboutLink.h"

#include "settings/QtPath.h"

namespace dashwatch::window {

AboutLink ChooseAboutLink(const QString& makerUrl, bool makerUrlSet,
                          const std::filesystem::path& guide) {
  if (makerUrlSet) return {makerUrl, QUrl(makerUrl)};
  const QString path = settings::ToQtPath(guide);
  return {QString::fromStdU16String(guide.filename().u16string()), QUrl::fromLocalFile(path)};
}

std::filesystem::path GuideFile(const std::filesystem::path& executableDirectory) {
#ifdef _WIN32
  return executableDirectory / "README.txt";
#else
  return executableDirectory.parent_path() / "share" / "doc" / "dashwatch" / "README.md";
#endif
}

}  // namespace dashwatch::window
