#pragma once

namespace dashwatch::telemetry {

// What status panel 0 says of the server after a fetch: it answered with a body, or it did
// not (no answer, a status other than 2xx, no body).
enum class ConnectionState { NotFound, Connected };

}  // namespace dashwatch::telemetry
