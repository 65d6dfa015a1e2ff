#include "DocumentReading.h"

#include <gtest/gtest.h>

#include "document/TelemetryDocument.h"
#include "game/ValuesOfFrame.h"

namespace dashwatch::plugin::test {

std::string DocumentOf(const FrameValues& frame) {
  return document::WriteTelemetryDocument(ValuesOfFrame(frame, "1.2.0"));
}

Member MemberAt(const std::string& document, const char* pointer) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(document).get(root) != simdjson::SUCCESS) {
    ADD_FAILURE() << "not JSON: " << document;
    return std::string();
  }
  simdjson::dom::element member;
  if (root.at_pointer(pointer).get(member) != simdjson::SUCCESS) {
    ADD_FAILURE() << "no member " << pointer;
    return std::string();
  }
  if (member.is_string()) return std::string(std::string_view(member.get_string()));
  if (member.is_bool()) return bool(member.get_bool());
  return double(member.get_double());
}

}  // namespace dashwatch::plugin::test
