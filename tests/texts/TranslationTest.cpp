// The languages: which one the program picks, and the Japanese catalogue's texts of the
// subsystems, which in Japanese are Dashwatch's own texts, exactly.
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

#include "sound/CuePlayer.h"
#include "texts/Languages.h"
#include "texts/ProgramTexts.h"
#include "texts/Translations.h"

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

TEST(ProgramTexts, JapaneseAreDashwatchsOwnTexts) {
  Translations japanese;
  japanese.Use(QStringLiteral("ja"));
  using Problem = telemetry::ConversionError::Problem;
  const std::vector<std::pair<QString, QString>> table = {
      {ProgramTexts::ConnectionStatus("Server Connected"), "Server Connected"},
      {ProgramTexts::ConnectionStatus("Server not found"), "Server not found"},
      {ProgramTexts::GradientWord(cues::Gradient::Downhill), "下り坂"},
      {ProgramTexts::GradientWord(cues::Gradient::Uphill), "上り坂"},
      {ProgramTexts::GradientWord(cues::Gradient::Flat), "平坦"},
      {ProgramTexts::ErrorCaption(), "エラー"},
      {ProgramTexts::OwnMessage(std::string(sound::CuePlayer::kSizeMessage)),
       "SEデータのサイズオーバーです。\n本ソフトを終了させてからテキストエディタで\n"
       "Dashwatch.iniのバッファサイズを増やして下さい。"},
      {ProgramTexts::ConversionMessage({Problem::NotADecimal, "\"87\""}),
       "'\"87\"' は浮動小数点数ではありません"},
      {ProgramTexts::ConversionMessage({Problem::NotAnInteger, "5.0"}),
       "'5.0' は整数ではありません"},
      {ProgramTexts::ConversionMessage({Problem::MemberMissing, "truck"}),
       "テレメトリに 'truck' がありません"},
      {ProgramTexts::ConversionMessage({Problem::MemberMissing, "speed", "truck"}),
       "'truck' に 'speed' がありません"},
      {ProgramTexts::ConversionMessage({Problem::NotAnObject, "placement"}),
       "'placement' がオブジェクトではありません"},
  };
  for (const auto& [shown, expected] : table) EXPECT_EQ(shown, expected);
}

TEST(ProgramTexts, EnglishAreTheSourceTexts) {
  Translations english;
  english.Use(QStringLiteral("en"));
  EXPECT_EQ(ProgramTexts::GradientWord(cues::Gradient::Uphill), "Up");  // fits its label
  EXPECT_EQ(ProgramTexts::ConversionMessage(
                {telemetry::ConversionError::Problem::MemberMissing, "speed", "truck"}),
            "'truck' has no 'speed'");
  EXPECT_EQ(ProgramTexts::FetchFailure("HTTP status 404"), "HTTP status 404");
  EXPECT_EQ(ProgramTexts::FetchFailure("Couldn't connect"), "Couldn't connect");  // libcurl's
}

}  // namespace
}  // namespace dashwatch::texts
