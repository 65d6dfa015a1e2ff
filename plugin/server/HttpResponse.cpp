#include "server/HttpResponse.h"

#include <string>

namespace dashwatch::plugin {

std::string_view ReasonPhrase(int status) {
  switch (status) {
    case 100:
      return "Continue";
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 411:
      return "Length Required";
    case 413:
      return "Content Too Large";
    case 414:
      return "URI Too Long";
    case 417:
      return "Expectation Failed";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    case 505:
      return "HTTP Version Not Supported";
    default:
      return "Error";
  }
}

Response ErrorResponse(int status) {
  Response response;
  response.status = status;
  response.fields.emplace_back("Content-Type", "text/plain; charset=utf-8");
  response.body = std::to_string(status) + " " + std::string(ReasonPhrase(status)) + "\n";
  switch (status) {
    case 400:
    case 411:
    case 413:
    case 414:
    case 417:
    case 431:
    case 503:
    case 505:
      response.close = true;
      break;
    default:
      break;
  }
  return response;
}

std::string FormatResponse(const Response& response, std::string_view date, bool sayKeepAlive,
                           long long keepAliveSeconds) {
  std::string out;
  out.reserve(256 + (response.omitBody ? 0 : response.body.size()));
  out += "HTTP/1.1 ";
  out += std::to_string(response.status);
  out += ' ';
  out += ReasonPhrase(response.status);
  out += "\r\nDate: ";
  out += date;
  out += "\r\n";
  for (const auto& [name, value] : response.fields) {
    out += name;
    out += ": ";
    out += value;
    out += "\r\n";
  }
  if (response.status != 204) {
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
  }
  if (response.close) {
    out += "Connection: close\r\n";
  } else {
    if (sayKeepAlive) out += "Connection: keep-alive\r\n";
    if (keepAliveSeconds > 0)
      out += "Keep-Alive: timeout=" + std::to_string(keepAliveSeconds) + "\r\n";
  }
  out += "\r\n";
  if (!response.omitBody) out += response.body;
  return out;
}

}  // namespace dashwatch::plugin
