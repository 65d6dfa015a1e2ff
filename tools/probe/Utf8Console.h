#pragma once

namespace dashwatch::probe {

// The probe prints UTF-8 (the dashboard's Japanese messages among it). A Windows console
// shows its own code page unless told otherwise; elsewhere the terminal already reads UTF-8.
void UseUtf8Console();

}  // namespace dashwatch::probe
