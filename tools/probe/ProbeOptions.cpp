/*
 * Turns the command line into ProbeOptions or an error text, and builds the help text.
 * ParseProbeOptions fills in the settings' defaults, then hands each argument to TakeArgument,
 * which splits name from value and passes both to SetValue. An empty string means success all the
 * way up, and the first error text ends the parsing.
 */
#include "ProbeOptions.h"

#include <charconv>

#include "settings/SettingsValues.h"

namespace dashwatch::probe {
namespace {

constexpr int kMaxCycles = 1000000;

std::string SetCycles(ProbeOptions& options, const std::string& text) {
  int cycles = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, cycles);
  // The whole text must be a number: "12x" stops before the end, "+5" does not parse and a value
  // too big for int sets an error code. options.cycles stays untouched in each case.
  if (text.empty() || result.ec != std::errc() || result.ptr != end || cycles < 1 ||
      cycles > kMaxCycles) {
    return "'" + text + "' is not a number of cycles (1 to " + std::to_string(kMaxCycles) + ")";
  }
  options.cycles = cycles;
  return {};
}

std::string SetValue(ProbeOptions& options, const std::string& name, const std::string& value) {
  if (name == "--address") {
    options.address = value;
    return {};
  }
  if (name == "--port") {
    options.port = value;
    return {};
  }
  // Any other name is treated as --cycles, which holds because TakeArgument lets only three names
  // through. A new option needs a branch here as well as there.
  return SetCycles(options, value);
}

// Handles the argument at `i`, moving `i` past a separate value; gives an error text.
std::string TakeArgument(const std::vector<std::string>& args, std::size_t& i,
                         ProbeOptions& options) {
  const std::string& arg = args[i];
  if (arg == "--help" || arg == "-h") {
    options.help = true;
    return {};
  }
  const auto equals = arg.find('=');
  // Without an '=' the position is npos and the name is the whole argument. "--cycles=5" has it at
  // 8, giving "--cycles" and "5"; a further '=' stays in the value.
  const std::string name = arg.substr(0, equals);
  if (name != "--address" && name != "--port" && name != "--cycles") {
    return "unknown option '" + arg + "'";
  }
  if (equals != std::string::npos) {
    return SetValue(options, name, arg.substr(equals + 1));
  }
  if (i + 1 >= args.size()) {
    return name + " needs a value";
  }
  // The next argument is taken as the value even if it starts with dashes. Advancing the caller's
  // index keeps it from being parsed again as an option.
  return SetValue(options, name, args[++i]);
}

}  // namespace

ProbeOptionsResult ParseProbeOptions(const std::vector<std::string>& arguments) {
  ProbeOptionsResult result;
  const settings::SettingsValues defaults;
  result.options.address = defaults.Adress;
  result.options.port = defaults.Port;
  // Later arguments overwrite earlier ones. --help does not stop the loop, so a bad argument after
  // it still gives an error.
  for (std::size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
    result.error = TakeArgument(arguments, i, result.options);
  }
  return result;
}

std::string ProbeHelpText() {
  const settings::SettingsValues defaults;
  return R"(Usage: dashwatch-probe [--address TEXT] [--port TEXT] [--cycles N]

Tells why Dashwatch says "Server not found". The probe runs the dashboard's own poll
cycle (the same fetch of ADDRESS:PORT/api/ets2/telemetry, the same reads) N times,
200 ms apart, and prints one line per cycle: the texts the dashboard would show
(status, speed, limit, cruise, gear, rpm, fuel, odometer), or why the fetch got no
answer (connection refused, timed out, host not found, HTTP status ...), or that the
answer was not a JSON object, or the error that would halt the dashboard's polling
(then the probe stops too).

Options:
  --address TEXT  The server's address with its scheme, exactly as in the dashboard's
                  settings (default ")" +
         defaults.Adress + R"(").
  --port TEXT     The server's port, exactly as in the settings (default ")" +
         defaults.Port + R"(").
  --cycles N      How many poll cycles to run (default 1).
  --help, -h      Show this text.

Values may also follow an '=' (--port=25555).

Exit status: 0 when every cycle read a telemetry document, 1 when a cycle did not
(no answer, not a JSON object, or an error), 2 for a bad command line.
)";
}

}  // namespace dashwatch::probe
