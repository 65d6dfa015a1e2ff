#include "DocumentComparison.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace dashwatch::plugin_test {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

std::string Show(element value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

bool NumbersAgree(double expected, double actual) {
  return std::fabs(expected - actual) <= 1e-6 * std::fabs(expected) + 6e-5;
}

void Compare(element expected, element actual, const std::string& path,
             const std::vector<std::string>& ignored, std::vector<std::string>& differences) {
  if (std::find(ignored.begin(), ignored.end(), path) != ignored.end()) return;
  if (expected.type() == element_type::OBJECT) {
    if (actual.type() != element_type::OBJECT) {
      differences.push_back(path + ": not an object");
      return;
    }
    for (auto [key, value] : expected.get_object()) {
      const std::string member = path.empty() ? std::string(key) : path + "." + std::string(key);
      element other;
      if (actual.get_object().at_key(key).get(other)) {
        differences.push_back(member + ": missing");
        continue;
      }
      Compare(value, other, member, ignored, differences);
    }
    return;
  }
  const bool bothNumbers = expected.is_number() && actual.is_number();
  if (expected.type() != actual.type() && !(bothNumbers && expected.is_double())) {
    differences.push_back(path + ": " + Show(expected) + " vs " + Show(actual) + " (kind)");
    return;
  }
  const bool same = expected.type() == element_type::DOUBLE
                        ? NumbersAgree(double(expected), double(actual))
                        : Show(expected) == Show(actual);
  if (!same) differences.push_back(path + ": " + Show(expected) + " vs " + Show(actual));
}

}  // namespace

std::vector<std::string> DocumentDifferences(const std::string& expected, const std::string& actual,
                                             const std::vector<std::string>& ignored) {
  simdjson::dom::parser expectedParser;
  simdjson::dom::parser actualParser;
  element expectedRoot;
  element actualRoot;
  if (expectedParser.parse(expected).get(expectedRoot)) return {"expected: not JSON"};
  if (actualParser.parse(actual).get(actualRoot)) return {"actual: not JSON"};
  std::vector<std::string> differences;
  Compare(expectedRoot, actualRoot, "", ignored, differences);
  return differences;
}

}  // namespace dashwatch::plugin_test
