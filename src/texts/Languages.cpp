#include "Languages.h"

#include <array>

#include <QTranslator>

#include "Translations.h"

namespace dashwatch::texts {

namespace {

constexpr std::array<Language, 8> kLanguages = {{
    {"ja"},
    {"en"},
    {"de"},
    {"fr"},
    {"es"},
    {"pt_BR"},
    {"pl"},
    {"ru"},
}};

// Each catalogue names its own language as the translation of this text.
//: The name of this translation's language, in that language: "Deutsch", "Français".
constexpr const char* kLanguageName = QT_TRANSLATE_NOOP("Languages", "English");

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

QString LanguageNameInItself(const QString& code) {
  QTranslator catalogue;
  if (catalogue.load(ProgramCatalogue(code))) {
    const QString name = catalogue.translate("Languages", kLanguageName);
    if (!name.isEmpty()) return name;
  }
  return code;
}

QString KnownLanguageOrAutomatic(const QString& setting) {
  for (const Language& language : kLanguages) {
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

}  // namespace dashwatch::texts
