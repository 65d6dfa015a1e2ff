#include "AboutLink.h"

#include "ProgramFolders.h"
#include "settings/QtPath.h"

namespace dashwatch::app {

AboutLink ChooseAboutLink(const QString& makerUrl, bool makerUrlSet,
                          const std::filesystem::path& guide) {
  if (makerUrlSet) return {makerUrl, QUrl(makerUrl)};
  const QString path = settings::ToQtPath(guide);
  return {QString::fromStdU16String(guide.filename().u16string()), QUrl::fromLocalFile(path)};
}

AboutLink ProgramAboutLink() {
  return ChooseAboutLink(QStringLiteral(DASHWATCH_MAKER_URL), DASHWATCH_MAKER_URL_SET,
                         ProgramGuide());
}

}  // namespace dashwatch::app
