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
// line over the limit, 431 for a head over the limit, else 0.
struct HeadScan {
  std::size_t length = 0;  // 0 while the head is incomplete
  int errorStatus = 0;
};
HeadScan ScanForHead(std::string_view buffered, const ServerLimits& limits);

// The head as ScanForHead found it. errorStatus, when not 0, is the answer (the connection
// then closes): 400 malformed, 411 a Transfer-Encoding (only Content-Length bodies are read),
// 413 a body over the limit, 414, 417 an unknown Expect, 431 too many fields, 505 not HTTP/1.
struct HeadParse {
  RequestHead head;
  int errorStatus = 0;
};
HeadParse ParseRequestHead(std::string_view head, const ServerLimits& limits);

}  // namespace dashwatch::plugin
