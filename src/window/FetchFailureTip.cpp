#include "FetchFailureTip.h"

#include "texts/ProgramTexts.h"

namespace dashwatch::window {

namespace {

QString TipLine(const QString& why, const std::string& url) {
  // The address is the user's text: a line break in it must not make a second line.
  return OneLineTip(why + QStringLiteral(": ") + QString::fromStdString(url));
}

}  // namespace

QString FetchFailureTip(const telemetry::FetchFailure& failure, const std::string& url) {
  return TipLine(texts::ProgramTexts::FetchFailure(failure), url);
}

QString FetchFailureTip(const std::string& failure, const std::string& url) {
  return TipLine(texts::ProgramTexts::FetchFailure(failure), url);
}

QString OneLineTip(QString line) {
  for (QChar& character : line) {
    if (character.category() == QChar::Other_Control) character = u' ';
  }
  // A tooltip that looks like markup is drawn as rich text; this one is always text.
  return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(line.toHtmlEscaped());
}

}  // namespace dashwatch::window
