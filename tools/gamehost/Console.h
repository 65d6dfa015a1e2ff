#pragma once

#include <string>
#include <vector>

namespace dashwatch::gamehost {

// The command-line arguments after the program name, as UTF-8 (on Windows from the wide
// command line, so a plugin path in any script survives).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Lets a console show the UTF-8 lines the host prints (Windows); nothing elsewhere.
void UseUtf8Console();

}  // namespace dashwatch::gamehost
