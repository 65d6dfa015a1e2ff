// The About link: the maker's page where the build names one, else the guide it ships.
#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QList>
#include <QTextDocumentFragment>
#include <QUrl>

#include "TestProgramPlaces.h"
#include "UrlRecorder.h"
#include "WindowHarness.h"
#include "window/AboutLink.h"

namespace dashwatch::window {
namespace {

using test::WindowTest;

// A build that names the maker's page shows and opens it; until then the link is the guide
// that ships with the program, so it never leads to a placeholder.
TEST(ChooseAboutLink, MakersPageWhereSetOtherwiseTheShippedGuide) {
  const AboutLink page = ChooseAboutLink(QStringLiteral("https://maker.test/dashwatch"), true,
                                         "/opt/dw/share/doc/dashwatch/README.md");
  EXPECT_EQ(page.text, "https://maker.test/dashwatch");
  EXPECT_EQ(page.target, QUrl(QStringLiteral("https://maker.test/dashwatch")));
  const AboutLink guide = ChooseAboutLink(QStringLiteral("https://dashwatch.example.org/"), false,
                                          "/opt/dw/share/doc/dashwatch/README.md");
  EXPECT_EQ(guide.text, "README.md");
  EXPECT_EQ(guide.target,
            QUrl::fromLocalFile(QStringLiteral("/opt/dw/share/doc/dashwatch/README.md")));
}

TEST_F(WindowTest, LinkLabelOpensTheMakersPageOrTheGuideThatShipsWithTheBuild) {
  const AboutLink link = test::TestProgramPlaces().aboutLink;
  if (!DASHWATCH_MAKER_URL_SET) {
    // The tests run from the build's bin/, laid out as an installed copy: the guide is there.
    EXPECT_EQ(link.text, "README.md");
    EXPECT_TRUE(QFileInfo::exists(link.target.toLocalFile()))
        << link.target.toString().toStdString();
  }
  test::UrlRecorder recorder;
  QDesktopServices::setUrlHandler(link.target.scheme(), &recorder, "Open");
  Open();
  EXPECT_EQ(QTextDocumentFragment::fromHtml(Text("LinkLabel1")).toPlainText(), link.text);
  emit Find<QLabel>("LinkLabel1")->linkActivated(link.target.toString());
  QDesktopServices::unsetUrlHandler(link.target.scheme());
  EXPECT_EQ(recorder.opened, QList<QUrl>{link.target});
}

}  // namespace
}  // namespace dashwatch::window
