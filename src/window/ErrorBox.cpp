#include "ErrorBox.h"

#include <string>

#include <QCoreApplication>
#include <QFileInfo>

#include "MessageBoxPresenter.h"
#include "telemetry/ConversionError.h"
#include "texts/ProgramTexts.h"

namespace dashwatch::window {

namespace {

// A message quotes a value the server sent, which may be megabytes long: a box that size
// would freeze the window for many seconds and be wider than any screen.
constexpr qsizetype kMaxBoxText = 1000;

QString InnermostMessage(std::exception_ptr error) {
  QString message;
  while (error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      if (*e.what() != '\0') {
        const auto* conversion = dynamic_cast<const telemetry::ConversionError*>(&e);
        message = conversion != nullptr ? texts::ProgramTexts::ConversionMessage(*conversion)
                                        : QString::fromStdString(e.what());
      }
      // A nested_exception made outside a handler holds nothing; rethrowing it would end
      // the program, so the chain stops there.
      const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
      error = nested != nullptr ? nested->nested_ptr() : nullptr;
    } catch (...) {
      error = nullptr;
    }
  }
  return message;
}

}  // namespace

QString ErrorBoxText(std::exception_ptr error) {
  QString text = InnermostMessage(std::move(error));
  if (!text.isEmpty() && text.back().unicode() > u'.') {
    text += u'.';
  }
  if (text.size() > kMaxBoxText) {
    text = text.left(kMaxBoxText - 1) + u'…';
  }
  return text;
}

QString ApplicationTitle(const QString& executableFileName) {
  const QString stem = executableFileName.section(u'.', 0, 0);
  return stem.left(1) + stem.mid(1).toLower();
}

void ShowErrorBox(std::exception_ptr error) {
  const QString title =
      ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  ShowMessageBox({title, ErrorBoxText(std::move(error)), QMessageBox::Critical, false});
}

}  // namespace dashwatch::window
