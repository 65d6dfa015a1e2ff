// The languages: which one the program picks, and the Japanese catalogue's texts of the
// subsystems, which in Japanese are Dashwatch's own texts, exactly.
#include <chrono>
#include <string>

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

#include "settings/SettingsMessages.h"
#include "texts/Languages.h"
#include "texts/ProgramTexts.h"
#include "texts/SpokenTexts.h"
#include "texts/Translations.h"

namespace dashwatch::texts {
namespace {

// One choice to check: what the system and the settings ask for, and the code that must come out.
struct ChoiceCase {
  // In order of preference, with hyphens between language and region, as in "pt-BR".
  QStringList system;
  // Wins over the system's list only when it is exactly one of the program's codes, which use an
  // underscore, as in "pt_BR".
  QString setting;
  QString chosen;
};

// Shows the order of the decision. A setting that matches a code exactly ends it, so "pl" beats a
// Russian system. Otherwise the system's list is walked from the front and the first language on
// offer is taken, and English is left when nothing matches or the list is empty.
TEST(ChooseLanguage, SettingFirstThenTheFirstSystemLanguageOnOfferElseEnglish) {
  // In the row with "fi-FI", "de-AT" and "ja", Finnish is not on offer, and "de-AT" matches "de"
  // despite its region, so "ja" is not reached. With "en-US" before "ja-JP", English is a real
  // match and not the fallback.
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
    // The message joins the system's list and the setting, since the chosen code alone would not
    // tell which row failed.
    EXPECT_EQ(ChooseLanguage(c.system, c.setting), c.chosen)
        << c.system.join(u',').toStdString() << " / " << c.setting.toStdString();
  }
}

// Holds the Japanese words to the letter, line breaks included, so a change to the catalogue has
// to be made here as well. "Server Connected" and "Server not found" are expected in English in
// this language too.
TEST(ProgramTexts, JapaneseAreDashwatchsOwnTexts) {
  Translations japanese;
  // Must come before the table, whose first column is filled by calls that answer in the language
  // in use at that moment.
  japanese.Use(QStringLiteral("ja"));
  using Problem = telemetry::ConversionError::Problem;
  // The rows for conversion errors show how the parts are placed: the problem, then the name or
  // value, then the parent if there is one. Without a parent the missing member is said to be
  // absent from the telemetry. The value "87" keeps its double quotes inside the single ones,
  // which tells a quoted text from a bare number like 5.0.
  const std::vector<std::pair<QString, QString>> table = {
      {ProgramTexts::ConnectionStatus(telemetry::ConnectionState::Connected), "Server Connected"},
      {ProgramTexts::ConnectionStatus(telemetry::ConnectionState::NotFound), "Server not found"},
      {ProgramTexts::GradientWord(cues::Gradient::Downhill), "下り坂"},
      {ProgramTexts::GradientWord(cues::Gradient::Uphill), "上り坂"},
      {ProgramTexts::GradientWord(cues::Gradient::Flat), "平坦"},
      {ProgramTexts::ErrorCaption(), "エラー"},
      {ProgramTexts::CueBufferMessage(sound::CueBufferProblem::FileOverBuffer),
       "SEデータのサイズオーバーです。\n本ソフトを終了させてからテキストエディタで\n"
       "Dashwatch.iniのバッファサイズを増やして下さい。"},
      {ProgramTexts::CueBufferMessage(sound::CueBufferProblem::SampleDataOverBuffer),
       "SEデータのサイズオーバーです。\n本ソフトを終了させてからテキストエディタで\n"
       "Dashwatch.iniのバッファサイズを増やして下さい。"},
      {ProgramTexts::CueBufferMessage(sound::CueBufferProblem::None), ""},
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
  // Each row is checked even after an earlier one has failed.
  for (const auto& [shown, expected] : table) EXPECT_EQ(shown, expected);
}

using FailureKind = telemetry::FetchFailureKind;

// Every kind of failure with the words the tooltip gives it in Japanese; a status keeps its
// number and libcurl's own words stay as they are.
const std::vector<std::pair<telemetry::FetchFailure, QString>> kJapaneseFetchFailures = {
    {{}, ""},
    {{.kind = FailureKind::ConnectTimedOut}, "接続中に 1 秒でタイムアウトしました"},
    {{.kind = FailureKind::TimedOut}, "2 秒でタイムアウトしました"},
    {{.kind = FailureKind::BodyOverCap}, "本文が 4 MiB を超えています"},
    {{.kind = FailureKind::ConnectionRefused}, "接続を拒否されました"},
    {{.kind = FailureKind::HostNotFound}, "ホストが見つかりません"},
    {{.kind = FailureKind::MalformedUrl}, "URL が正しくありません"},
    {{.kind = FailureKind::UnsupportedProtocol}, "対応していないプロトコルです"},
    {{.kind = FailureKind::EmptyReply}, "空の応答です"},
    {{.kind = FailureKind::HttpStatus, .httpStatus = 404}, "HTTP ステータス 404"},
    {{.kind = FailureKind::NoBody, .httpStatus = 204}, "本文がありません（HTTP ステータス 204）"},
    {{.kind = FailureKind::Other, .libcurlText = "Transferred a partial file"},
     "Transferred a partial file"},
};

// Walks the table above. A failure with no fields set gives an empty text, and each other kind has
// its own sentence except Other, which shows the text from libcurl.
TEST(ProgramTexts, FetchFailuresInJapaneseForEveryKind) {
  Translations japanese;
  japanese.Use(QStringLiteral("ja"));
  // Only plain data sits in the table, which is built before main; the words are looked up here,
  // after the language has been chosen.
  for (const auto& [failure, words] : kJapaneseFetchFailures) {
    EXPECT_EQ(ProgramTexts::FetchFailure(failure), words) << words.toStdString();
  }
}

// Covers at least one text from several groups in English, including those with a number or a name
// to put in.
TEST(ProgramTexts, EnglishAreTheSourceTexts) {
  Translations english;
  english.Use(QStringLiteral("en"));
  EXPECT_EQ(ProgramTexts::GradientWord(cues::Gradient::Uphill), "Uphill");
  // The sentence turns the arguments round: "speed" is the missing member and comes first in the
  // error, "truck" is its parent and comes first in the words.
  EXPECT_EQ(ProgramTexts::ConversionMessage(
                {telemetry::ConversionError::Problem::MemberMissing, "speed", "truck"}),
            "'truck' has no 'speed'");
  EXPECT_EQ(ProgramTexts::FetchFailure({.kind = FailureKind::HttpStatus, .httpStatus = 404}),
            "HTTP status 404");
  // Here the status is a successful one, and the failure is the absent body; the number is shown
  // in brackets rather than as the cause.
  EXPECT_EQ(ProgramTexts::FetchFailure({.kind = FailureKind::NoBody, .httpStatus = 200}),
            "no body (HTTP status 200)");
  EXPECT_EQ(ProgramTexts::FetchFailure({.kind = FailureKind::ConnectionRefused}),
            "connection refused");
  // No translation applies to this kind, so the words given in are the words expected back.
  EXPECT_EQ(
      ProgramTexts::FetchFailure({.kind = FailureKind::Other, .libcurlText = "Couldn't connect"}),
      "Couldn't connect");
  // The line breaks belong to the text and are compared with it.
  EXPECT_EQ(ProgramTexts::CueBufferMessage(sound::CueBufferProblem::FileOverBuffer),
            "The sound data is too large.\nQuit this program, then increase the buffer size\nin "
            "Dashwatch.ini with a text editor.");
}

// What is said of the limit, per language and unit system, through Bouyomi-chan and through
// the system's voice: the same words but in Japanese, where the system's voice has kana.
TEST(SpokenTexts, EveryLanguageSaysTheLimitInItsUnitsAndJapaneseInKanaToTheSystemsVoice) {
  // The expected sentences for one language. The last three fields are for the system's voice and
  // are left empty where it says the same as Bouyomi-chan.
  struct Said {
    // The code handed to Translations::Use, and the trace that names the row when a check fails.
    const char* language;
    const char* kmh;
    const char* mph;
    const char* ended;
    const char* kmhToSystemVoice;
    const char* mphToSystemVoice;
    const char* endedToSystemVoice;
  };
  // Japanese is the one row with its own words for the system's voice: kana for the words, digits
  // for the number, and a space between the phrases. It is also the one that names the unit, so in
  // the other rows the two limits differ only in their number.
  const std::vector<Said> table = {
      {"ja", "制限速度80キロ", "制限速度50マイル", "制限速度解除", "せいげんそくど 80キロ",
       "せいげんそくど 50マイル", "せいげんそくど かいじょ"},
      {"en", "Speed limit 80", "Speed limit 50", "Speed limit ended", "", "", ""},
      {"de", "Tempolimit 80", "Tempolimit 50", "Tempolimit aufgehoben", "", "", ""},
      {"fr", "Limite de vitesse 80", "Limite de vitesse 50", "Fin de limitation de vitesse", "", "",
       ""},
      {"es", "Límite de velocidad 80", "Límite de velocidad 50", "Fin del límite de velocidad", "",
       "", ""},
      {"pt_BR", "Limite de velocidade 80", "Limite de velocidade 50", "Fim do limite de velocidade",
       "", "", ""},
      {"pl", "Ograniczenie prędkości 80", "Ograniczenie prędkości 50",
       "Koniec ograniczenia prędkości", "", "", ""},
      {"ru", "Ограничение скорости 80", "Ограничение скорости 50", "Конец ограничения скорости", "",
       "", ""},
  };
  // Falls back to the shared sentence when the row's own one is empty, so the checks below can
  // treat every language alike.
  const auto orSame = [](const char* own, const char* same) {
    return QString::fromUtf8(*own != '\0' ? own : same);
  };
  // Stops the test if the table and the program's languages differ in number, so a new language
  // cannot go unchecked by being left out here.
  ASSERT_EQ(table.size(), ProgramLanguages().size());
  for (const Said& said : table) {
    SCOPED_TRACE(said.language);
    // A new object for each row; it stays in scope until the row's six checks are done.
    Translations translations;
    translations.Use(QString::fromLatin1(said.language));
    // The first flag chooses miles and the second the system's voice. The number is passed as text
    // and spoken as it is, with no conversion between units.
    EXPECT_EQ(SpokenTexts::NewLimit("80", false, false), QString::fromUtf8(said.kmh));
    EXPECT_EQ(SpokenTexts::NewLimit("50", true, false), QString::fromUtf8(said.mph));
    EXPECT_EQ(SpokenTexts::LimitEnded(false), QString::fromUtf8(said.ended));
    // From here on the system's voice is asked for, and orSame decides whether its own words or
    // the shared ones are expected.
    EXPECT_EQ(SpokenTexts::NewLimit("80", false, true), orSame(said.kmhToSystemVoice, said.kmh));
    EXPECT_EQ(SpokenTexts::NewLimit("50", true, true), orSame(said.mphToSystemVoice, said.mph));
    EXPECT_EQ(SpokenTexts::LimitEnded(true), orSame(said.endedToSystemVoice, said.ended));
  }
}

// The co-driver's warnings: plural forms where the language has them, Japanese in kanji to
// Bouyomi-chan and in kana to the system's voice, and a range short of the distance never
// said as the same number.
TEST(SpokenTexts, CoDriverWarningsSayTheirNumbersInEachLanguagesForms) {
  using cues::CoDriverWarning;
  using cues::CoDriverWarningKind;
  using std::chrono::minutes;
  // 21 is chosen by the rows below to show differing plural rules: "минуту" is singular in
  // Russian, while "minut" is the Polish form for many.
  const CoDriverWarning soon{.kind = CoDriverWarningKind::RestStopSoon,
                             .untilRestStop = minutes(21)};
  // 125 = 2 × 60 + 5, so both an hours and a minutes part are said. In Russian and Polish the 2
  // and the 5 need different plural forms.
  const CoDriverWarning late{.kind = CoDriverWarningKind::DeliveryLate, .late = minutes(125)};
  // The two distances are only 0.2 km apart. In kilometres they are said as 387 and 388. In miles
  // both lie between 240 and 241 and nearest rounding would give 241 for each, so the range has to
  // be said as 240.
  const CoDriverWarning shortOfFuel{
      .kind = CoDriverWarningKind::FuelShort, .rangeKm = 387.4, .routeKm = 387.6};
  // The range of 0 stands beside rangeKnown = false, so no number may be said: the row expects
  // "Low fuel" alone.
  const CoDriverWarning lowUnknown{
      .kind = CoDriverWarningKind::FuelWarning, .rangeKm = 0, .rangeKnown = false};
  struct Said {
    const char* language;
    // Not owned: it refers to one of the four constants above, so several rows can share a
    // warning.
    const CoDriverWarning* warning;
    bool miles;
    bool systemVoice;
    const char* text;
  };
  // "soon" appears twice for Japanese, once per voice, to set the kanji beside the kana.
  // "shortOfFuel" appears in both units for English.
  const Said table[] = {
      {"en", &soon, false, false, "Rest stop in 21 minutes"},
      {"en", &late, false, false, "Delivery late by 2 hours 5 minutes"},
      {"en", &shortOfFuel, false, false, "Fuel for 387 km, 388 km to go"},
      {"en", &shortOfFuel, true, false, "Fuel for 240 miles, 241 miles to go"},
      {"en", &lowUnknown, false, false, "Low fuel"},
      {"ja", &soon, false, false, "休憩まであと21分"},
      {"ja", &soon, false, true, "きゅうけいまで あと21ふん"},
      {"ja", &late, false, false, "配達が2時間5分遅れます"},
      {"ru", &soon, false, false, "Отдых через 21 минуту"},
      {"ru", &late, false, false, "Доставка опаздывает на 2 часа 5 минут"},
      {"pl", &soon, false, false, "Odpoczynek za 21 minut"},
      {"pl", &late, false, false, "Dostawa spóźniona o 2 godziny 5 minut"},
      {"de", &shortOfFuel, true, false, "Kraftstoff für 240 Meilen, noch 241 Meilen"},
  };
  for (const Said& said : table) {
    // Language and text together identify the row, as the language alone repeats.
    SCOPED_TRACE(std::string(said.language) + " " + said.text);
    Translations translations;
    translations.Use(QString::fromLatin1(said.language));
    // The warning keeps its distances in kilometres whatever the unit; the miles flag makes the
    // call convert them, unlike the limit's number, which comes ready to say.
    EXPECT_EQ(SpokenTexts::CoDriverWarning(*said.warning, said.miles, said.systemVoice),
              QString::fromUtf8(said.text));
  }
}

// A settings file that is not UTF-8 stops the start: every language but Japanese, whose
// sentence stays as it always was, adds what to do about it.
TEST(SettingsMessages, NotUtf8SaysWhatToDoInEveryLanguageButJapaneseStaysAsItWas) {
  for (const Language& language : ProgramLanguages()) {
    // The code is copied with its explicit length, so this does not depend on a terminating zero.
    const QString code =
        QString::fromLatin1(language.code.data(), static_cast<qsizetype>(language.code.size()));
    SCOPED_TRACE(code.toStdString());
    Translations translations;
    translations.Use(code);
    // 25 is the position the message has to report; the checks below look for it in the text.
    const QString message = QString::fromStdString(settings::NotUtf8Message("Dashwatch.ini", 25));
    if (code == "ja") {
      // The whole sentence is compared, so any advice added to the Japanese would fail here.
      EXPECT_EQ(message,
                "設定ファイル「Dashwatch.ini」は UTF-8 として正しくないため読み込めません（25 "
                "バイト目）");
    } else {
      // A second sentence, after the byte's position, says what to do; it names UTF-8 again.
      const QString advice = message.section(QStringLiteral("25). "), 1);
      // The first sentence mentions UTF-8 already, so searching the whole message would prove
      // nothing. If "25). " is not in the message, section returns an empty string and the check
      // fails, which also ties each translation to that ending of its first sentence.
      EXPECT_TRUE(advice.contains("UTF-8")) << message.toStdString();
    }
  }
}

}  // namespace
}  // namespace dashwatch::texts
