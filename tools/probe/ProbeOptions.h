#pragma once

#include <string>
#include <vector>

namespace dashwatch::probe {

// What dashwatch-probe was asked to do, from its command line.
struct ProbeOptions {
  std::string address;  // defaults to the dashboard's own defaults
  std::string port;
  int cycles = 1;
  bool help = false;
};

struct ProbeOptionsResult {
  ProbeOptions options;
  std::string error;  // empty when the command line was good
};

// Reads the arguments after the program name; values come as the next argument or after
// '=' ("--port 25555", "--port=25555"). Address and port are kept exactly as given, spaces
// and all, as the dashboard's settings would hold them.
ProbeOptionsResult ParseProbeOptions(const std::vector<std::string>& arguments);

std::string ProbeHelpText();

}  // namespace dashwatch::probe
