#pragma once

#include "TelemetryDocument.h"
#include "TripReadings.h"

namespace dashwatch::telemetry {

// The co-driver's members of the document (see TripReadings). Unlike the readouts' reads it
// is tolerant: a member that is missing, of another kind, "", malformed or out of its
// meaningful range is left empty, and reading never throws.
//
// Numbers may be JSON numbers or strings holding exactly a JSON number ("12.5"); flags only
// true or false; times only strings that ParseGameTime reads. Fuel and distance may be 0
// and not below; the consumption must be above 0, the time scale within the speeds a game
// runs its clock at.
TripReadings ReadTrip(TelemetryDocument& document);

}  // namespace dashwatch::telemetry
