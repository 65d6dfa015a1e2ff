#include "server/HttpRequest.h"

#include <charconv>
#include <system_error>

#include "server/AsciiText.h"

namespace dashwatch::plugin {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

std::size_t SkipEmptyLines(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\n') {
      ++i;
    } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      i += 2;
    } else {
      break;
    }
  }
  return i;
}

// The line without its end (LF, or CRLF).
std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

bool IsTokenChar(char c) {
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != kNotFound;
}

bool IsToken(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsTokenChar(c)) return false;
  }
  return true;
}

// Visible ASCII only: no blanks, no control bytes, nothing above 0x7E.
bool IsTarget(std::string_view text) {
  if (text.empty() || (text.front() != '/' && text != "*")) return false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F) return false;
  }
  return true;
}

// Field values: blanks and visible bytes (UTF-8 or other bytes above 0x7F as sent), never a
// control byte.
bool IsFieldValue(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) return false;
  }
  return true;
}

// Calls each(element) for every comma-separated element of a list field, blanks trimmed.
template <typename Each>
void ForEachListElement(std::string_view value, Each each) {
  while (true) {
    const std::size_t comma = value.find(',');
    const std::string_view element = TrimBlanks(value.substr(0, comma));
    if (!element.empty()) each(element);
    if (comma == kNotFound) return;
    value.remove_prefix(comma + 1);
  }
}

class HeadParser {
 public:
  explicit HeadParser(const ServerLimits& limits) : limits_(limits) {}

  // 0 for a request line that reads, else the status to answer it with.
  int CheckRequestLine(std::string_view line) {
    ParseRequestLine(line);
    return result_.errorStatus;
  }

  HeadParse Parse(std::string_view head) {
    head.remove_prefix(SkipEmptyLines(head));
    const std::size_t lineEnd = head.find('\n');
    if (lineEnd == kNotFound || !ParseRequestLine(WithoutLineEnd(head.substr(0, lineEnd + 1)))) {
      return Failed(result_.errorStatus == 0 ? 400 : result_.errorStatus);
    }
    keepAlive_ = result_.head.minorVersion >= 1;
    head.remove_prefix(lineEnd + 1);
    std::size_t fields = 0;
    while (true) {
      const std::size_t end = head.find('\n');
      // ScanForHead hands in whole heads only, so a missing line end is a caller's fault.
      if (end == kNotFound) return Failed(400);
      const std::string_view line = WithoutLineEnd(head.substr(0, end + 1));
      head.remove_prefix(end + 1);
      if (line.empty()) break;
      if (++fields > limits_.maxHeaderCount) return Failed(431);
      if (!ParseField(line)) return result_;
    }
    return Finish();
  }

 private:
  // Keeps the answer for a head that cannot be served; false, for the caller to return.
  bool Reject(int status) {
    result_.errorStatus = status;
    return false;
  }
  HeadParse Failed(int status) {
    Reject(status);
    return result_;
  }

  // method SP target SP HTTP/1.x, single spaces.
  bool ParseRequestLine(std::string_view line) {
    if (line.size() > limits_.maxRequestLine) return Reject(414);
    const std::size_t first = line.find(' ');
    const std::size_t second = first == kNotFound ? kNotFound : line.find(' ', first + 1);
    if (second == kNotFound) return Reject(400);
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (!IsToken(method) || !IsTarget(target)) return Reject(400);
    if (version.size() != 8 || !version.starts_with("HTTP/") || version[6] != '.' ||
        version[5] < '0' || version[5] > '9' || version[7] < '0' || version[7] > '9') {
      return Reject(400);
    }
    if (version[5] != '1') return Reject(505);
    result_.head.method = method;
    result_.head.target = target;
    result_.head.minorVersion = version[7] - '0';
    return true;
  }

  // name ":" OWS value OWS; no blank before the colon, no folded lines.
  bool ParseField(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == kNotFound || !IsToken(line.substr(0, colon))) return Reject(400);
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = TrimBlanks(line.substr(colon + 1));
    if (!IsFieldValue(value)) return Reject(400);
    if (EqualsIgnoringCase(name, "Host")) return ReadHost(value);
    if (EqualsIgnoringCase(name, "Content-Length")) return ReadContentLength(value);
    if (EqualsIgnoringCase(name, "Transfer-Encoding")) return Reject(411);
    if (EqualsIgnoringCase(name, "Connection")) ReadConnection(value);
    if (EqualsIgnoringCase(name, "Expect")) return ReadExpect(value);
    return true;
  }

  bool ReadHost(std::string_view value) {
    if (result_.head.host) return Reject(400);  // two Host fields
    result_.head.host = std::string(value);
    return true;
  }

  // One length, also when repeated alike ("5, 5" or two fields of 5).
  bool ReadContentLength(std::string_view value) {
    bool valid = true;
    ForEachListElement(value, [&](std::string_view element) {
      std::size_t length = 0;
      const char* end = element.data() + element.size();
      const auto [stop, error] = std::from_chars(element.data(), end, length);
      if (element.front() < '0' || element.front() > '9' || stop != end) {
        valid = false;
      } else if (error == std::errc::result_out_of_range) {
        tooLong_ = true;
      } else if (contentLength_ && *contentLength_ != length) {
        valid = false;
      } else {
        contentLength_ = length;
      }
    });
    if (!valid || (!tooLong_ && !contentLength_)) return Reject(400);
    return true;
  }

  void ReadConnection(std::string_view value) {
    ForEachListElement(value, [&](std::string_view option) {
      if (EqualsIgnoringCase(option, "close")) closeAsked_ = true;
      if (EqualsIgnoringCase(option, "keep-alive")) keepAlive_ = true;
    });
  }

  bool ReadExpect(std::string_view value) {
    if (!EqualsIgnoringCase(value, "100-continue")) return Reject(417);
    result_.head.expectsContinue = result_.head.minorVersion >= 1;
    return true;
  }

  HeadParse Finish() {
    RequestHead& head = result_.head;
    if (head.minorVersion >= 1 && !head.host) return Failed(400);
    if (tooLong_ || contentLength_.value_or(0) > limits_.maxBody) return Failed(413);
    head.contentLength = contentLength_.value_or(0);
    head.keepAlive = keepAlive_ && !closeAsked_;
    return result_;
  }

  const ServerLimits& limits_;
  HeadParse result_;
  std::optional<std::size_t> contentLength_;
  bool tooLong_ = false;
  bool keepAlive_ = true;
  bool closeAsked_ = false;
};

}  // namespace

HeadScan HeadScanner::Scan(std::string_view buffered) {
  while (true) {
    const std::size_t lineEnd = buffered.find('\n', next_);
    if (lineEnd == kNotFound) break;
    const std::string_view line =
        WithoutLineEnd(buffered.substr(lineStart_, lineEnd + 1 - lineStart_));
    lineStart_ = next_ = lineEnd + 1;
    if (sawRequestLine_ && line.empty()) {
      if (lineEnd + 1 > limits_.maxHead) return {0, 431};
      return {lineEnd + 1, 0};
    }
    if (!sawRequestLine_ && !line.empty()) {
      // A request line that cannot be served is answered at once, not when the head ends.
      if (const int status = HeadParser(limits_).CheckRequestLine(line); status != 0) {
        return {0, status};
      }
      sawRequestLine_ = true;
    }
  }
  next_ = buffered.size();
  // A CR may still come before the LF.
  if (!sawRequestLine_ && buffered.size() - lineStart_ > limits_.maxRequestLine + 1) {
    return {0, 414};
  }
  if (buffered.size() > limits_.maxHead) return {0, 431};
  return {};
}

void HeadScanner::Restart() {
  lineStart_ = 0;
  next_ = 0;
  sawRequestLine_ = false;
}

HeadParse ParseRequestHead(std::string_view head, const ServerLimits& limits) {
  return HeadParser(limits).Parse(head);
}

}  // namespace dashwatch::plugin
