/*
 * Picks a fixed phrase by the failure's kind and reads the status or libcurl's text only for the
 * kinds that use them.
 */
#include "FetchFailureText.h"

namespace dashwatch::telemetry {

std::string DescribeFetchFailure(const FetchFailure& failure) {
  switch (failure.kind) {
    case FetchFailureKind::None:
      return {};
    // The limits in these phrases are plain literals, so a changed limit must be changed here too.
    case FetchFailureKind::ConnectTimedOut:
      return "timed out after 1 s while connecting";
    case FetchFailureKind::TimedOut:
      return "timed out after 2 s";
    case FetchFailureKind::BodyOverCap:
      return "body over 4 MiB";
    case FetchFailureKind::ConnectionRefused:
      return "connection refused";
    case FetchFailureKind::HostNotFound:
      return "host not found";
    case FetchFailureKind::MalformedUrl:
      return "malformed URL";
    case FetchFailureKind::UnsupportedProtocol:
      return "unsupported protocol";
    case FetchFailureKind::EmptyReply:
      return "empty reply";
    case FetchFailureKind::HttpStatus:
      return "HTTP status " + std::to_string(failure.httpStatus);
    case FetchFailureKind::NoBody:
      // A 204, say, gives "no body (HTTP status 204)".
      return "no body (HTTP status " + std::to_string(failure.httpStatus) + ")";
    case FetchFailureKind::Other:
      return failure.libcurlText;
  }
  // Reached only by a value outside the enumerators, which would otherwise run off the end without
  // a return.
  return failure.libcurlText;
}

}  // namespace dashwatch::telemetry
