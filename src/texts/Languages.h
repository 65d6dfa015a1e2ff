#pragma once

#include <span>
#include <string_view>

#include <QString>
#include <QStringList>

namespace dashwatch::texts {

// A language the program has a translation for.
struct Language {
  std::string_view code;  // as in the settings file and the .ts file's name: "pt_BR"
};

// Every language on offer, in the order of the settings panel's choice.
std::span<const Language> ProgramLanguages();

// The language's name in itself ("Deutsch"), as its own catalogue gives it; the code where
// the catalogue has none.
QString LanguageNameInItself(const QString& code);

// The language to show: the setting when it names one on offer; otherwise (absent, empty or
// unknown: automatic) the first of the system's UI languages that is on offer, matched by
// language and region ("pt-BR"), or by language alone ("de-AT" is "de", "pt" is "pt_BR");
// English when none is.
QString ChooseLanguage(const QStringList& systemUiLanguages, const QString& setting);

// The setting's value when it names a language on offer, else the empty text (automatic).
QString KnownLanguageOrAutomatic(const QString& setting);

}  // namespace dashwatch::texts
