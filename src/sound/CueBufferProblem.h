#pragma once

namespace dashwatch::sound {

// What a cue request found wrong with the cue buffer; the window tells the user to raise
// the buffer size in the settings file.
enum class CueBufferProblem {
  None,
  SampleDataOverBuffer,  // the data length reaches past the buffer's end
  FileOverBuffer,        // the file is larger than the buffer; only its start was read
};

}  // namespace dashwatch::sound
