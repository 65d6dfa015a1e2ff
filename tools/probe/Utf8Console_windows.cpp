#include <windows.h>

#include "Utf8Console.h"

namespace dashwatch::probe {

void UseUtf8Console() {
  SetConsoleOutputCP(CP_UTF8);
}

}  // namespace dashwatch::probe
