#pragma once

namespace dashwatch::telemetry {

// The truck's position as the server last gave it; kept by the window between cycles.
struct Placement {
  float PlacementX = 0.0F;
  float PlacementY = 0.0F;
  float PlacementZ = 0.0F;
};

}  // namespace dashwatch::telemetry
