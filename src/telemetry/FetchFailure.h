#pragma once

#include <string>

namespace dashwatch::telemetry {

// Why a fetch gave no body.
enum class FetchFailureKind {
  None,             // the fetch gave a body
  ConnectTimedOut,  // no connection within 1 s
  TimedOut,         // no whole answer within 2 s
  BodyOverCap,      // the body passed 4 MiB
  ConnectionRefused,
  HostNotFound,
  MalformedUrl,
  UnsupportedProtocol,
  EmptyReply,  // the connection closed without an answer
  HttpStatus,  // an answer whose status is not 2xx
  NoBody,      // a 2xx answer without a body
  Other,       // anything else libcurl reports; its own words say what
};

struct FetchFailure {
  FetchFailureKind kind = FetchFailureKind::None;
  long httpStatus = 0;           // HttpStatus, NoBody
  std::string libcurlText = {};  // Other: libcurl's description

  bool operator==(const FetchFailure&) const = default;
};

}  // namespace dashwatch::telemetry
