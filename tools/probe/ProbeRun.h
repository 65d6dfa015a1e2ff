#pragma once

#include <ostream>

#include "ProbeOptions.h"

namespace dashwatch::probe {

// Runs the poll cycles the options ask for, 200 ms apart, printing one line per cycle to
// `out`; gives the exit status (0 when every cycle read a document, else 1). A read error
// ends the run, as it halts the dashboard's polling.
int RunProbe(const ProbeOptions& options, std::ostream& out);

}  // namespace dashwatch::probe
