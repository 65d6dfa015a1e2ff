#pragma once

#include <memory>

#include <QString>
#include <QTranslator>

namespace dashwatch::texts {

// The program's translation and Qt's own (its buttons and context menus) for one language,
// installed in the application. Installing them sends every widget a LanguageChange event,
// so open texts change at once.
class Translations {
 public:
  Translations() = default;
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Replaces the installed translations with those of the language ("ja", "pt_BR").
  void Use(const QString& language);
  const QString& Language() const { return language_; }

 private:
  void Remove();

  QString language_;
  std::unique_ptr<QTranslator> program_;
  std::unique_ptr<QTranslator> qt_;
};

// The program's own catalogue of the language, embedded in the program.
QString ProgramCatalogue(const QString& language);

// Where Qt's own translations (qtbase_*.qm) lie: Qt's folder on Linux, "translations" beside
// the executable on Windows.
QString QtTranslationsFolder();

}  // namespace dashwatch::texts
