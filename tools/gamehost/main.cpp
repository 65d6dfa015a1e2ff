// dashwatch-gamehost: loads a telemetry plugin as the game does and drives it (see --help).
#include <exception>
#include <string>

#include "Console.h"
#include "GameHost.h"
#include "HostOptions.h"
#include "HostOutput.h"

int main(int argc, char** argv) {
  using namespace dashwatch::gamehost;
  UseUtf8Console();
  const auto parsed = ParseHostOptions(Utf8Arguments(argc, argv));
  if (!parsed.error.empty()) {
    PrintProblem(parsed.error + "\nTry 'dashwatch-gamehost --help'.");
    return kExitUsage;
  }
  if (parsed.options.help) {
    PrintLine(HostHelpText());
    return kExitClean;
  }
  try {
    InstallStopSignals();
    GameHost host(parsed.options);
    return host.Run();
  } catch (const std::exception& error) {
    PrintProblem(error.what());
    return kExitPluginFailed;
  }
}
