/*
 * Turns a conversion problem and the names it concerns into the exception's English message, and
 * keeps the three parts for callers that word it themselves.
 */
#include "ConversionError.h"

namespace dashwatch::telemetry {

namespace {

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

std::string EnglishMessage(ConversionError::Problem problem, const std::string& subject,
                           const std::string& parent) {
  switch (problem) {
    case ConversionError::Problem::NotADecimal:
      return Quoted(subject) + " is not a floating-point number";
    case ConversionError::Problem::NotAnInteger:
      return Quoted(subject) + " is not an integer";
    case ConversionError::Problem::MemberMissing:
      return parent.empty() ? "The telemetry has no " + Quoted(subject)
                            : Quoted(parent) + " has no " + Quoted(subject);
    case ConversionError::Problem::NotAnObject:
      return Quoted(subject) + " is not an object";
  }
  return {};
}

}  // namespace

// The base class is initialised first, so the message is made while subject and parent still hold
// their text; only then are they moved into the members.
ConversionError::ConversionError(Problem problem, std::string subject, std::string parent)
    : std::runtime_error(EnglishMessage(problem, subject, parent)),
      problem_(problem),
      subject_(std::move(subject)),
      parent_(std::move(parent)) {}

}  // namespace dashwatch::telemetry
