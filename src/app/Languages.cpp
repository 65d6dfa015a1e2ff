/*
 * Picks the interface language code from a saved setting and the system's language list. A known
 * setting wins; otherwise the system languages are tried in order against one fixed table, and
 * English is the fallback. Between these steps an empty string means automatic or no match.
 */
#include "Languages.h"

#include <array>

namespace dashwatch::app {

namespace {

constexpr std::array<Language, 8> kLanguages = {{
    {"ja", "日本語"},
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
    {"pl", "Polski"},
    {"ru", "Русский"},
}};

QString CodeOf(const Language& language) {
  return QString::fromLatin1(language.code.data(), static_cast<qsizetype>(language.code.size()));
}

QString LanguagePart(const QString& code) {
  return code.section(u'_', 0, 0);
}

// A system language ("de-AT", "pt_BR", "ja") matched against the languages on offer: the
// exact code first, then the language alone.
QString MatchSystemLanguage(QString system) {
  system.replace(u'-', u'_');
  for (const Language& language : kLanguages) {
    if (CodeOf(language).compare(system, Qt::CaseInsensitive) == 0) return CodeOf(language);
  }
  // Reached only without an exact match: "de-AT" has become "de_AT", is cut to "de" and finds
  // "de", while "pt_PT" lands on "pt_BR". The first table row with that language wins.
  const QString wanted = LanguagePart(system);
  for (const Language& language : kLanguages) {
    if (LanguagePart(CodeOf(language)).compare(wanted, Qt::CaseInsensitive) == 0) {
      return CodeOf(language);
    }
  }
  return {};
}

}  // namespace

std::span<const Language> ProgramLanguages() {
  return kLanguages;
}

QString KnownLanguageOrAutomatic(const QString& setting) {
  for (const Language& language : kLanguages) {
    // Unlike the system match, this one is case-sensitive and keeps hyphens, so "DE" or "pt-BR"
    // counts as automatic.
    if (CodeOf(language) == setting) return setting;
  }
  return {};
}

QString ChooseLanguage(const QStringList& systemUiLanguages, const QString& setting) {
  if (const QString known = KnownLanguageOrAutomatic(setting); !known.isEmpty()) return known;
  for (const QString& system : systemUiLanguages) {
    if (const QString match = MatchSystemLanguage(system); !match.isEmpty()) return match;
  }
  return QStringLiteral("en");
}

}  // namespace dashwatch::app
