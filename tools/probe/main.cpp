// dashwatch-probe: runs the dashboard's poll cycle and says what it got (see --help).
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "ProbeOptions.h"
#include "ProbeRun.h"
#include "Utf8Console.h"

namespace {
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
}  // namespace

int main(int argc, char** argv) {
  dashwatch::probe::UseUtf8Console();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parsed = dashwatch::probe::ParseProbeOptions(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "dashwatch-probe: " << parsed.error << "\nTry 'dashwatch-probe --help'.\n";
    return kExitUsage;
  }
  if (parsed.options.help) {
    std::cout << dashwatch::probe::ProbeHelpText();
    return 0;
  }
  try {
    return dashwatch::probe::RunProbe(parsed.options, std::cout);
  } catch (const std::exception& error) {
    std::cerr << "dashwatch-probe: " << error.what() << '\n';
    return kExitFailed;
  }
}
