#include "Utf8Console.h"

namespace dashwatch::probe {

void UseUtf8Console() {}

}  // namespace dashwatch::probe
