#include "Console.h"

namespace dashwatch::gamehost {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void UseUtf8Console() {}

}  // namespace dashwatch::gamehost
