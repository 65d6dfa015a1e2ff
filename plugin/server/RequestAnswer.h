#pragma once

#include <string>
#include <string_view>

#include "server/HttpRequest.h"
#include "server/HttpResponse.h"
#include "server/TelemetryServer.h"

namespace dashwatch::plugin {

inline constexpr std::string_view kTelemetryPath = "/api/ets2/telemetry";

// What the server answers besides the document, from its settings.
struct AnswerPolicy {
  // While bound to a loopback address, only requests that name this computer are answered,
  // otherwise only those that name an address: a web page whose name was made to point at
  // this computer (DNS rebinding) sends its own name.
  bool checkHost = true;
  std::string boundHost;    // the bound address as a Host field names it: "127.0.0.2", "[::1]"
  std::string allowOrigin;  // empty: no CORS fields, no preflight
};

// The answer to a well-formed request: 403 for a foreign Host, 404 for any other path (the
// query string aside), 405 for another method, 500 when the document cannot be made, else
// the document (GET, POST; HEAD without the body) or, with an allowed origin, the preflight.
Response AnswerRequest(const RequestHead& request, const AnswerPolicy& policy,
                       const DocumentSource& document);

// Whether a Host field names this computer: localhost, 127.0.0.1, [::1] or the bound
// address, with or without a port.
bool NamesThisComputer(std::string_view host, std::string_view boundHost);

}  // namespace dashwatch::plugin
