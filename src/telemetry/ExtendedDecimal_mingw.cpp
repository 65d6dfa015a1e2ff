// MinGW's std::from_chars reads a long double through a double, losing both precision and
// range (1e400 fails). MinGW's own strtold is correctly rounded for the 80-bit format. It
// follows the C locale's decimal point, which a Windows program leaves at "C": neither this
// program nor Qt calls setlocale there.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ExtendedDecimal.h"

namespace dashwatch::telemetry {

std::from_chars_result ReadExtendedDecimal(const char* first, const char* last,
                                           long double& value) {
  // strtold also reads hexadecimal ("0x10"): it sees only the characters of a decimal.
  const char* decimalEnd = first;
  while (decimalEnd != last && std::strchr("0123456789.eE+-", *decimalEnd) != nullptr) {
    ++decimalEnd;
  }
  const std::string text(first, decimalEnd);  // strtold needs the terminating NUL
  char* end = nullptr;
  errno = 0;
  const long double read = std::strtold(text.c_str(), &end);
  const auto consumed = end - text.c_str();
  if (consumed == 0) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {first + consumed, std::errc::result_out_of_range};
  value = read;
  return {first + consumed, std::errc()};
}

}  // namespace dashwatch::telemetry
