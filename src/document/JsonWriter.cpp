#include "document/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "document/Utf8Repair.h"

namespace dashwatch::document {

void JsonWriter::BeginObject() {
  Separate();
  out_ += '{';
  needsComma_ = false;
}

void JsonWriter::BeginObject(std::string_view key) {
  Key(key);
  out_ += '{';
  needsComma_ = false;
}

void JsonWriter::EndObject() {
  out_ += '}';
  needsComma_ = true;
}

void JsonWriter::Text(std::string_view key, std::string_view value) {
  Key(key);
  AppendString(value);
  needsComma_ = true;
}

void JsonWriter::Boolean(std::string_view key, bool value) {
  Key(key);
  out_ += value ? "true" : "false";
  needsComma_ = true;
}

void JsonWriter::Integer(std::string_view key, std::int64_t value) {
  Key(key);
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, result.ptr);
  needsComma_ = true;
}

void JsonWriter::Decimal(std::string_view key, double value, int decimals) {
  Key(key);
  // JSON has no NaN or infinity; the drive never makes one, but a document must stay valid.
  if (!std::isfinite(value)) {
    out_ += "null";
    needsComma_ = true;
    return;
  }
  // Fixed notation of the largest double takes 309 digits before the point.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                    std::clamp(decimals, 0, 60));
  if (result.ec != std::errc()) {
    out_ += "null";
    needsComma_ = true;
    return;
  }
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const auto point = text.find('.');
  if (point == std::string_view::npos) {
    out_.append(text);
    out_ += ".0";
  } else {
    const auto lastKept = std::max(text.find_last_not_of('0'), point + 1);
    text = text.substr(0, lastKept + 1);
    // "-0.0" reads oddly in a document; a value that rounds to zero is plain zero.
    if (text == "-0.0") {
      text = "0.0";
    }
    out_.append(text);
  }
  needsComma_ = true;
}

void JsonWriter::Raw(std::string_view key, std::string_view json) {
  Key(key);
  out_.append(json);
  needsComma_ = true;
}

void JsonWriter::Key(std::string_view key) {
  Separate();
  AppendString(key);
  out_ += ':';
}

void JsonWriter::Separate() {
  if (needsComma_) {
    out_ += ',';
  }
}

void JsonWriter::AppendString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      // A run of non-ASCII bytes goes out as valid UTF-8, whatever the source handed in.
      std::size_t end = at;
      while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
      AppendValidUtf8(out_, text.substr(at, end - at));
      at = end;
      continue;
    }
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += c;
    } else if (byte < 0x20) {
      out_ += "\\u00";
      out_ += kHex[byte >> 4];
      out_ += kHex[byte & 0xF];
    } else {
      out_ += c;
    }
    ++at;
  }
  out_ += '"';
}

}  // namespace dashwatch::document
