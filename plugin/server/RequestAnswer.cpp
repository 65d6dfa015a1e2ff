#include "server/RequestAnswer.h"

#include "server/AsciiText.h"
#include "server/IpAddress.h"

namespace dashwatch::plugin {
namespace {

bool IsPortText(std::string_view text) {
  if (text.size() > 5) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string_view PathOf(std::string_view target) {
  return target.substr(0, target.find('?'));
}

void AddOriginFields(Response& response, const AnswerPolicy& policy) {
  if (policy.allowOrigin.empty()) return;
  response.fields.emplace_back("Access-Control-Allow-Origin", policy.allowOrigin);
  response.fields.emplace_back("Vary", "Origin");
}

std::string AllowedMethods(const AnswerPolicy& policy) {
  return policy.allowOrigin.empty() ? "GET, HEAD, POST" : "GET, HEAD, POST, OPTIONS";
}

Response Preflight(const AnswerPolicy& policy) {
  Response response;
  response.status = 204;
  AddOriginFields(response, policy);
  response.fields.emplace_back("Access-Control-Allow-Methods", AllowedMethods(policy));
  response.fields.emplace_back("Access-Control-Allow-Headers", "Content-Type");
  response.fields.emplace_back("Access-Control-Max-Age", "600");
  return response;
}

Response Document(const RequestHead& request, const AnswerPolicy& policy,
                  const DocumentSource& document) {
  Response response;
  try {
    response.body = document();
  } catch (...) {
    return ErrorResponse(500);
  }
  response.fields.emplace_back("Content-Type", "application/json; charset=utf-8");
  response.fields.emplace_back("Cache-Control", "no-cache");
  AddOriginFields(response, policy);
  response.omitBody = request.method == "HEAD";
  return response;
}

}  // namespace

bool NamesThisComputer(std::string_view host, std::string_view boundHost) {
  std::string_view name = host;
  std::string_view port;
  if (host.starts_with('[')) {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    name = host.substr(0, close + 1);
    port = host.substr(close + 1);
  } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
    name = host.substr(0, colon);
    port = host.substr(colon);
  }
  if (!port.empty() && (port.front() != ':' || !IsPortText(port.substr(1)))) return false;
  return EqualsIgnoringCase(name, "localhost") || name == "127.0.0.1" || name == "[::1]" ||
         (!boundHost.empty() && EqualsIgnoringCase(name, boundHost));
}

namespace {

bool NamesAnAddress(std::string_view host) {
  std::string_view name = host;
  if (host.starts_with('[')) {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    name = host.substr(1, close - 1);
    host.remove_prefix(close + 1);
  } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
    name = host.substr(0, colon);
    host.remove_prefix(colon);
  } else {
    host = {};
  }
  if (!host.empty() && (host.front() != ':' || !IsPortText(host.substr(1)))) return false;
  return EqualsIgnoringCase(name, "localhost") || ParseIpAddress(name).has_value();
}

bool HostIsAllowed(std::string_view host, const AnswerPolicy& policy) {
  // On loopback only this computer's names; on a network an address typed as such (a phone
  // asks http://192.168.1.20:25555), never a name that a web page could point at us.
  return policy.checkHost ? NamesThisComputer(host, policy.boundHost) : NamesAnAddress(host);
}

}  // namespace

Response AnswerRequest(const RequestHead& request, const AnswerPolicy& policy,
                       const DocumentSource& document) {
  if (request.host && !HostIsAllowed(*request.host, policy)) {
    // Say why: a user who typed the computer's name sees this text in the probe or browser.
    Response refused = ErrorResponse(403);
    refused.body +=
        "Served on this computer only, to http://localhost or http://127.0.0.1 (a web page "
        "under another name may not read it). For other computers and names set Address= in "
        "dashwatch-telemetry.ini.\n";
    return refused;
  }
  if (PathOf(request.target) != kTelemetryPath) return ErrorResponse(404);
  const std::string& method = request.method;
  if (method == "GET" || method == "HEAD" || method == "POST") {
    return Document(request, policy, document);
  }
  if (method == "OPTIONS" && !policy.allowOrigin.empty()) return Preflight(policy);
  Response refused = ErrorResponse(405);
  refused.fields.emplace_back("Allow", AllowedMethods(policy));
  return refused;
}

}  // namespace dashwatch::plugin
