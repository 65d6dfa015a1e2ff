// What is said aloud, in every language and unit system, to Bouyomi-chan and to the
// system's voice.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QString>

#include "texts/Languages.h"
#include "texts/SpokenTexts.h"
#include "texts/Translations.h"

namespace dashwatch::texts {
namespace {
// What is said of the limit, per language and unit system, through Bouyomi-chan and through
// the system's voice: the same words but in Japanese, where the system's voice has kana.
TEST(SpokenTexts, EveryLanguageSaysTheLimitInItsUnitsAndJapaneseInKanaToTheSystemsVoice) {
  // One row per language: three sentences for Bouyomi-chan, then the same three for the system's
  // voice.
  struct Said {
    const char* language;
    const char* kmh;
    const char* mph;
    const char* ended;
    // An empty string here and in the next two fields means that the system's voice gets the same
    // words as Bouyomi-chan; orSame fills them in.
    const char* kmhToSystemVoice;
    const char* mphToSystemVoice;
    const char* endedToSystemVoice;
  };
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
  // Picks the system voice's own words when the row has them, else the shared ones. For "de" the
  // own text is empty, so "Tempolimit 80" is expected from both voices.
  const auto orSame = [](const char* own, const char* same) {
    return QString::fromUtf8(*own != '\0' ? own : same);
  };
  // A language added to the program without a row here fails at this line. Only the counts are
  // compared, not the codes.
  ASSERT_EQ(table.size(), ProgramLanguages().size());
  for (const Said& said : table) {
    SCOPED_TRACE(said.language);
    Translations translations;
    translations.Use(QString::fromLatin1(said.language));
    EXPECT_EQ(SpokenTexts::NewLimit("80", false, false), QString::fromUtf8(said.kmh));
    // The number arrives as text already in the chosen unit and is not converted: "50" with the
    // miles flag is said as 50. Of these languages only Japanese names the unit.
    EXPECT_EQ(SpokenTexts::NewLimit("50", true, false), QString::fromUtf8(said.mph));
    EXPECT_EQ(SpokenTexts::LimitEnded(false), QString::fromUtf8(said.ended));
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
  // 21 separates the plural rules: Russian treats it like 1 ("минуту"), while Polish uses the form
  // for many ("minut").
  const CoDriverWarning soon{.kind = CoDriverWarningKind::RestStopSoon,
                             .untilRestStop = minutes(21)};
  // 125 minutes are said as 2 hours 5 minutes, which takes two different plural forms in Russian
  // and Polish.
  const CoDriverWarning late{.kind = CoDriverWarningKind::DeliveryLate, .late = minutes(125)};
  // 387.4 km is about 240.7 miles and 387.6 km about 240.8, so rounding both to the nearest would
  // say 241 twice. The expected words are 240 and 241, which keeps the shortage audible.
  const CoDriverWarning shortOfFuel{
      .kind = CoDriverWarningKind::FuelShort, .rangeKm = 387.4, .routeKm = 387.6};
  // With rangeKnown false the 0 must not be spoken as a range; the warning is just "Low fuel".
  const CoDriverWarning lowUnknown{
      .kind = CoDriverWarningKind::FuelWarning, .rangeKm = 0, .rangeKnown = false};
  struct Said {
    const char* language;
    // Points at one of the warnings above, which live as long as the table does.
    const CoDriverWarning* warning;
    bool miles;
    bool systemVoice;
    const char* text;
  };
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
    // The expected text is part of the trace because one language has several rows.
    SCOPED_TRACE(std::string(said.language) + " " + said.text);
    Translations translations;
    translations.Use(QString::fromLatin1(said.language));
    EXPECT_EQ(SpokenTexts::CoDriverWarning(*said.warning, said.miles, said.systemVoice),
              QString::fromUtf8(said.text));
  }
}

}  // namespace
}  // namespace dashwatch::texts
