#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "server/ServerLimits.h"

namespace dashwatch::plugin {

// What the server needs of a request's head.
struct RequestHead {
  std::string method;
  std::string target;    // as sent, query string included
  int minorVersion = 1;  // HTTP/1.x
  std::optional<std::string> host;
  std::size_t contentLength = 0;
  bool keepAlive = true;  // after the version's default and any Connection field
  bool expectsContinue = false;
};

// Where a request's head ends in the bytes read so far. Empty lines before a request line
// (some clients send CRLF after a body) belong to the head. errorStatus is 414 for a request
// line over the limit, 431 for a head over the limit, or the request line's error (see
// ParseRequestHead) as soon as that line is there, else 0.
struct HeadScan {
  std::size_t length = 0;  // 0 while the head is incomplete
  int errorStatus = 0;
};

// Finds the end of a head in bytes that arrive piece by piece, looking at each byte once
// however small the pieces: a client sending a byte at a time costs no more than one sending
// its head at once.
class HeadScanner {
 public:
  explicit HeadScanner(const ServerLimits& limits) : limits_(limits) {}
  // The bytes read so far, the ones of the last call at their start.
  HeadScan Scan(std::string_view buffered);
  // For the next request, whose bytes start the buffer.
  void Restart();

 private:
  const ServerLimits& limits_;
  std::size_t lineStart_ = 0;  // of the line not yet ended
  std::size_t next_ = 0;       // the first byte not yet looked at
  bool sawRequestLine_ = false;
};

// The head as HeadScanner found it. errorStatus, when not 0, is the answer (the connection
// then closes): 400 malformed, 411 a Transfer-Encoding (only Content-Length bodies are read),
// 413 a body over the limit, 414, 417 an unknown Expect, 431 too many fields, 505 not HTTP/1.
struct HeadParse {
  RequestHead head;
  int errorStatus = 0;
};
HeadParse ParseRequestHead(std::string_view head, const ServerLimits& limits);

}  // namespace dashwatch::plugin
