#pragma once

namespace dashwatch::sound {

// The two cue sounds: se1.wav marks a speed limit that starts or drops, se2.wav one that
// rises or ends. Other values select nothing.
enum class CueKind { LimitStartsOrDrops = 1, LimitRisesOrEnds = 2 };

}  // namespace dashwatch::sound
