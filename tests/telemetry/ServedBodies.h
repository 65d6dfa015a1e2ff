#pragma once

#include <httplib.h>

#include <algorithm>
#include <string>

#include "LoopbackServer.h"

namespace dashwatch::telemetry::testing {

// The body sent in chunks of this many bytes.
inline void ChunkedBody(httplib::Response& response, std::string body, std::size_t chunk) {
  response.set_chunked_content_provider(
      "application/json",
      [body = std::move(body), chunk](std::size_t offset, httplib::DataSink& sink) {
        if (offset < body.size()) {
          const std::size_t size = std::min(chunk, body.size() - offset);
          sink.write(body.data() + offset, size);
        }
        if (offset + chunk >= body.size()) sink.done();
        return true;
      });
}

// Every answer this status and body.
inline testsupport::LoopbackServer::Handler Serves(std::string body, int status = 200) {
  return [body = std::move(body), status](const auto&, auto& response) {
    response.status = status;
    response.set_content(body, "application/json");
  };
}

}  // namespace dashwatch::telemetry::testing
