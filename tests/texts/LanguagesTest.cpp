// Which language the program picks: the setting first, then the system's.
#include <vector>

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

#include "texts/Languages.h"

namespace dashwatch::texts {
namespace {

struct ChoiceCase {
  QStringList system;
  QString setting;
  QString chosen;
};

TEST(ChooseLanguage, SettingFirstThenTheFirstSystemLanguageOnOfferElseEnglish) {
  const std::vector<ChoiceCase> cases = {
      {{"ja-JP"}, "", "ja"},
      {{"ja"}, "", "ja"},
      {{"en-US", "ja-JP"}, "", "en"},
      {{"fi-FI", "de-AT", "ja"}, "", "de"},  // the first on offer, matched by language
      {{"pt-BR"}, "", "pt_BR"},
      {{"pt-PT"}, "", "pt_BR"},  // the only Portuguese on offer
      {{"fi-FI", "sv-SE"}, "", "en"},
      {{}, "", "en"},
      {{"ru-RU"}, "pl", "pl"},
      {{"ru-RU"}, "pt_BR", "pt_BR"},
      {{"ru-RU"}, "xx", "ru"},     // unknown: automatic
      {{"ru-RU"}, "PL", "ru"},     // the codes are exact
      {{"ru-RU"}, "pt-BR", "ru"},  // as are their separators
  };
  for (const ChoiceCase& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.system, c.setting), c.chosen)
        << c.system.join(u',').toStdString() << " / " << c.setting.toStdString();
  }
}

}  // namespace
}  // namespace dashwatch::texts
