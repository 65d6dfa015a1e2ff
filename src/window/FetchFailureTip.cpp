#include "FetchFailureTip.h"

#include "texts/ProgramTexts.h"

namespace dashwatch::window {

QString FetchFailureTip(const telemetry::FetchFailure& failure, const std::string& url) {
  // The address is the user's text: a line break in it must not make a second line.
  return OneLineTip(texts::ProgramTexts::FetchFailure(failure) + QStringLiteral(": ") +
                    QString::fromStdString(url));
}

QString OneLineTip(QString line) {
  for (QChar& character : line) {
    if (character.category() == QChar::Other_Control) character = u' ';
  }
  // A tooltip that looks like markup is drawn as rich text; this one is always text.
  return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(line.toHtmlEscaped());
}

}  // namespace dashwatch::window
