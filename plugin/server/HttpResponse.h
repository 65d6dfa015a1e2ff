#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dashwatch::plugin {

struct Response {
  int status = 200;
  // The fields besides Date, Content-Length and Connection, which FormatResponse adds.
  std::vector<std::pair<std::string_view, std::string>> fields;
  std::string body;
  bool omitBody = false;  // HEAD: the fields of a GET, no body
  bool close = false;     // the connection closes once this is written
};

std::string_view ReasonPhrase(int status);

// A short text answer for an error status; 400, 411, 413, 414, 417, 431, 505 and 503 close the
// connection, as the rest of what the client sent cannot be trusted to line up.
Response ErrorResponse(int status);

// The bytes to send. keepAliveSeconds > 0 on a connection that stays open tells the client
// how long it may wait before its next request; sayKeepAlive for an HTTP/1.0 client, which
// closes unless told otherwise.
std::string FormatResponse(const Response& response, std::string_view date, bool sayKeepAlive,
                           long long keepAliveSeconds);

// IMF-fixdate, as the Date field wants it: "Sun, 06 Nov 1994 08:49:37 GMT".
std::string HttpDate(std::chrono::system_clock::time_point time);

}  // namespace dashwatch::plugin
