#include "ProgramTexts.h"

#include <array>

#include "Utf8Text.h"

namespace dashwatch::texts {

namespace {

using telemetry::FetchFailureKind;

// The source texts of this class's context that the subsystems' values stand for.
constexpr const char* kConnected = QT_TRANSLATE_NOOP("ProgramTexts", "Server Connected");
constexpr const char* kNotFound = QT_TRANSLATE_NOOP("ProgramTexts", "Server not found");
constexpr const char* kSizeMessage = QT_TRANSLATE_NOOP(
    "ProgramTexts",
    "The sound data is too large.\nQuit this program, then increase the buffer size\nin "
    "Dashwatch.ini with a text editor.");

// The fetch's failures that are always the same words.
struct FixedFetchFailure {
  FetchFailureKind kind;
  const char* text;
};
constexpr std::array<FixedFetchFailure, 8> kFetchFailures = {{
    {FetchFailureKind::ConnectTimedOut,
     QT_TRANSLATE_NOOP("ProgramTexts", "timed out after 1 s while connecting")},
    {FetchFailureKind::TimedOut, QT_TRANSLATE_NOOP("ProgramTexts", "timed out after 2 s")},
    {FetchFailureKind::BodyOverCap, QT_TRANSLATE_NOOP("ProgramTexts", "body over 4 MiB")},
    {FetchFailureKind::ConnectionRefused, QT_TRANSLATE_NOOP("ProgramTexts", "connection refused")},
    {FetchFailureKind::HostNotFound, QT_TRANSLATE_NOOP("ProgramTexts", "host not found")},
    {FetchFailureKind::MalformedUrl, QT_TRANSLATE_NOOP("ProgramTexts", "malformed URL")},
    {FetchFailureKind::UnsupportedProtocol,
     QT_TRANSLATE_NOOP("ProgramTexts", "unsupported protocol")},
    {FetchFailureKind::EmptyReply, QT_TRANSLATE_NOOP("ProgramTexts", "empty reply")},
}};

}  // namespace

QString ProgramTexts::ConnectionStatus(telemetry::ConnectionState state) {
  switch (state) {
    case telemetry::ConnectionState::Connected:
      return tr(kConnected);
    case telemetry::ConnectionState::NotFound:
      return tr(kNotFound);
  }
  return {};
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

QString ProgramTexts::CueBufferMessage(sound::CueBufferProblem problem) {
  switch (problem) {
    case sound::CueBufferProblem::None:
      return {};
    case sound::CueBufferProblem::SampleDataOverBuffer:
    case sound::CueBufferProblem::FileOverBuffer:
      return tr(kSizeMessage);
  }
  return {};
}

QString ProgramTexts::FetchFailure(const telemetry::FetchFailure& failure) {
  switch (failure.kind) {
    case FetchFailureKind::None:
      return {};
    case FetchFailureKind::HttpStatus:
      return tr("HTTP status %1").arg(QString::number(failure.httpStatus));
    case FetchFailureKind::NoBody:
      return tr("no body (HTTP status %1)").arg(QString::number(failure.httpStatus));
    case FetchFailureKind::Other:
      return FromUtf8(failure.libcurlText);  // libcurl's own words
    default:
      break;
  }
  for (const FixedFetchFailure& known : kFetchFailures) {
    if (known.kind == failure.kind) return tr(known.text);
  }
  return {};
}

QString ProgramTexts::ErrorCaption() {
  return tr("Error");
}

}  // namespace dashwatch::texts
