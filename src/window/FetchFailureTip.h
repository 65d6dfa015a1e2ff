#pragma once

#include <string>

#include <QString>

#include "telemetry/FetchFailure.h"

namespace dashwatch::window {

// The tooltip of "Server not found": why the fetch failed, in dashwatch-probe's words, and
// the URL it tried ("connection refused: http://127.0.0.1:25555/api/ets2/telemetry"). One
// line whatever the address holds, and shown as the plain text it is.
QString FetchFailureTip(const telemetry::FetchFailure& failure, const std::string& url);

// A tooltip that shows the text on one line, as plain text: line breaks and other control
// characters become blanks, and nothing in it is taken for markup.
QString OneLineTip(QString line);

}  // namespace dashwatch::window
