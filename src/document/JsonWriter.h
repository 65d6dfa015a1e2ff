#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dashwatch::document {

// A tiny writer of compact JSON. Numbers are formatted with std::to_chars, so they always
// carry '.' as the decimal point, whatever locale the process runs under. The caller keeps
// the nesting right; the writer only places the commas.
class JsonWriter {
 public:
  void BeginObject();
  void BeginObject(std::string_view key);
  void EndObject();

  void Text(std::string_view key, std::string_view value);
  void Boolean(std::string_view key, bool value);
  void Integer(std::string_view key, std::int64_t value);
  // A fixed-point number with at most `decimals` decimals; trailing zeros are dropped but
  // one decimal always stays, as a real-valued member would be written ("80.0").
  void Decimal(std::string_view key, double value, int decimals = 4);
  // A member whose value is JSON text already made.
  void Raw(std::string_view key, std::string_view json);

  const std::string& Result() const { return out_; }

 private:
  void Key(std::string_view key);
  void Separate();
  void AppendString(std::string_view text);

  std::string out_;
  bool needsComma_ = false;
};

}  // namespace dashwatch::document
