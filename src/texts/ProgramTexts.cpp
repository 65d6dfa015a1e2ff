#include "ProgramTexts.h"

#include <array>

#include <QRegularExpression>

namespace dashwatch::texts {

namespace {

// The subsystems' English texts, marked for the translation under this class's context. Each
// must equal the text its subsystem (or the window, for the cue buffer's) makes.
constexpr const char* kConnected = QT_TRANSLATE_NOOP("ProgramTexts", "Server Connected");
constexpr const char* kNotFound = QT_TRANSLATE_NOOP("ProgramTexts", "Server not found");
constexpr const char* kSizeMessage = QT_TRANSLATE_NOOP(
    "ProgramTexts",
    "The sound data is too large.\nQuit this program, then increase the buffer size\nin "
    "Dashwatch.ini with a text editor.");

// The fetch's failure reasons (TelemetryFetcher) that are always the same words.
constexpr std::array<const char*, 8> kFetchFailures = {
    QT_TRANSLATE_NOOP("ProgramTexts", "timed out after 1 s while connecting"),
    QT_TRANSLATE_NOOP("ProgramTexts", "timed out after 2 s"),
    QT_TRANSLATE_NOOP("ProgramTexts", "body over 4 MiB"),
    QT_TRANSLATE_NOOP("ProgramTexts", "connection refused"),
    QT_TRANSLATE_NOOP("ProgramTexts", "host not found"),
    QT_TRANSLATE_NOOP("ProgramTexts", "malformed URL"),
    QT_TRANSLATE_NOOP("ProgramTexts", "unsupported protocol"),
    QT_TRANSLATE_NOOP("ProgramTexts", "empty reply"),
};

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString ProgramTexts::ConnectionStatus(const std::string& status) {
  for (const char* known : {kConnected, kNotFound}) {
    if (status == known) return tr(known);
  }
  return FromUtf8(status);
}

QString ProgramTexts::GradientWord(cues::Gradient gradient) {
  switch (gradient) {
    case cues::Gradient::Downhill:
      return tr("Downhill");
    case cues::Gradient::Uphill:
      return tr("Uphill");
    case cues::Gradient::Flat:
      return tr("Flat");
  }
  return {};
}

QString ProgramTexts::CruiseReadout(const std::string& text) {
  //: The cruise control readout when it is off; at most 4 narrow letters fit
  if (text == "off") return tr("off");
  return FromUtf8(text);
}

QString ProgramTexts::ConversionMessage(const telemetry::ConversionError& error) {
  const QString subject = FromUtf8(error.subject());
  switch (error.problem()) {
    case telemetry::ConversionError::Problem::NotADecimal:
      return tr("'%1' is not a floating-point number").arg(subject);
    case telemetry::ConversionError::Problem::NotAnInteger:
      return tr("'%1' is not an integer").arg(subject);
    case telemetry::ConversionError::Problem::MemberMissing:
      if (error.parent().empty()) return tr("The telemetry has no '%1'").arg(subject);
      return tr("'%1' has no '%2'").arg(FromUtf8(error.parent()), subject);
    case telemetry::ConversionError::Problem::NotAnObject:
      return tr("'%1' is not an object").arg(subject);
  }
  return FromUtf8(error.what());
}

QString ProgramTexts::OwnMessage(const std::string& message) {
  if (message == kSizeMessage) return tr(kSizeMessage);
  return FromUtf8(message);
}

QString ProgramTexts::FetchFailure(const std::string& failure) {
  for (const char* known : kFetchFailures) {
    if (failure == known) return tr(known);
  }
  static const QRegularExpression status(QStringLiteral("^HTTP status (\\d+)$"));
  static const QRegularExpression noBody(QStringLiteral("^no body \\(HTTP status (\\d+)\\)$"));
  const QString text = FromUtf8(failure);
  if (const auto match = status.match(text); match.hasMatch()) {
    return tr("HTTP status %1").arg(match.captured(1));
  }
  if (const auto match = noBody.match(text); match.hasMatch()) {
    return tr("no body (HTTP status %1)").arg(match.captured(1));
  }
  return text;  // libcurl's own words
}

QString ProgramTexts::ErrorCaption() {
  return tr("Error");
}

}  // namespace dashwatch::texts
