#pragma once

#include <stdexcept>
#include <string>

namespace dashwatch::telemetry {

// A telemetry value that the reads cannot use: a value text that does not convert, a member
// that is absent, or a parent that is not an object. It ends the read at that row and
// leaves the poll cycle. what() says it in English; the window shows it in the user's
// language from the problem and its names.
class ConversionError : public std::runtime_error {
 public:
  enum class Problem {
    NotADecimal,    // subject: the value text
    NotAnInteger,   // subject: the value text
    MemberMissing,  // subject: the member; parent: the object's name, empty for the document
    NotAnObject,    // subject: the member
  };

  ConversionError(Problem problem, std::string subject, std::string parent = {});

  Problem problem() const { return problem_; }
  const std::string& subject() const { return subject_; }
  const std::string& parent() const { return parent_; }

 private:
  Problem problem_;
  std::string subject_;
  std::string parent_;
};

}  // namespace dashwatch::telemetry
