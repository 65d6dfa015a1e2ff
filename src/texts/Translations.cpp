#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace dashwatch::texts {

Translations::~Translations() {
  Remove();
}

void Translations::Use(const QString& language) {
  if (language == language_ && program_) return;
  Remove();
  language_ = language;
  program_ = std::make_unique<QTranslator>();
  if (program_->load(ProgramCatalogue(language))) {
    QCoreApplication::installTranslator(program_.get());
  }
  // Qt has no English catalogue to speak of; its source texts are English.
  qt_ = std::make_unique<QTranslator>();
  if (qt_->load(QStringLiteral("qtbase_%1").arg(language), QtTranslationsFolder())) {
    QCoreApplication::installTranslator(qt_.get());
  }
}

void Translations::Remove() {
  for (auto* translator : {program_.get(), qt_.get()}) {
    if (translator != nullptr) QCoreApplication::removeTranslator(translator);
  }
  program_.reset();
  qt_.reset();
}

QString ProgramCatalogue(const QString& language) {
  return QStringLiteral(":/i18n/dashwatch_%1.qm").arg(language);
}

QString QtTranslationsFolder() {
#ifdef _WIN32
  return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

}  // namespace dashwatch::texts
