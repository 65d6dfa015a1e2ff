/*
 * Turns the command line into SimOptions using two tables, one of flags that set a bool and one of
 * options whose setter parses a value. ParseSimOptions walks the arguments, and TakeArgument looks
 * each name up, flags first, and applies it to the options. Errors travel as text, with empty text
 * meaning success, and the first one ends the walk. Rules about options that exclude or need each
 * other are checked only after the walk, so the order of arguments does not matter to them.
 */
#include "SimOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace dashwatch::sim {
namespace {

constexpr int kMaxDelayMs = 600000;

// Accepts the text only if the whole of it is a decimal number within min and max, both included.
// from_chars skips no spaces and takes no plus sign, so " 80" and "+80" fail.
std::optional<int> ParseInteger(const std::string& text, int min, int max) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Comparing the end pointer rejects trailing characters: "80x" parses as 80 but stops at the x.
  // A number too big for int is reported through ec, leaving value at 0, so the range check alone
  // would let it pass for a port.
  if (text.empty() || result.ec != std::errc() || result.ptr != end || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

using ValueSetter = std::function<std::string(SimOptions&, const std::string&)>;

// Each setter gives an error text, or empty text when the value was good.
ValueSetter IntegerSetter(int SimOptions::*field, int min, int max, const char* what) {
  // Captures by copy, because the setter outlives this call inside a static table. Of `what` only
  // the pointer is copied, so it has to be a string literal or something else that lives as long.
  return [=](SimOptions& options, const std::string& value) -> std::string {
    const auto number = ParseInteger(value, min, max);
    if (!number) {
      return "'" + value + "' is not " + what + " (" + std::to_string(min) + " to " +
             std::to_string(max) + ")";
    }
    // Reached only with a good value, so a rejected one leaves the field as it was. A repeated
    // option simply overwrites: "--port 1 --port 2" ends with 2.
    options.*field = *number;
    return {};
  };
}

// The options that need a value, by name. The table is built on the first call and then shared; a
// new entry here is recognised by TakeArgument without further changes, but the help text has to
// be extended by hand.
const std::map<std::string, ValueSetter>& ValueOptions() {
  static const std::map<std::string, ValueSetter> options{
      {"--address",
       [](SimOptions& o, const std::string& v) -> std::string {
         if (v.empty()) {
           return "the address must not be empty";
         }
         o.address = v;
         return {};
       }},
      {"--port", IntegerSetter(&SimOptions::port, 0, 65535, "a port number")},
      {"--delay", IntegerSetter(&SimOptions::delayMs, 0, kMaxDelayMs, "a delay in ms")},
      {"--status",
       [](SimOptions& o, const std::string& v) -> std::string {
         // Parsed here rather than through IntegerSetter, whose member pointer is to a plain int,
         // while status is an optional that also records whether it was given.
         const auto code = ParseInteger(v, 200, 599);
         if (!code) {
           return "'" + v + "' is not an HTTP status code (200 to 599)";
         }
         o.status = *code;
         return {};
       }},
      {"--chaos",
       [](SimOptions& o, const std::string& v) -> std::string {
         std::uint64_t seed = 0;
         const char* end = v.data() + v.size();
         const auto result = std::from_chars(v.data(), end, seed);
         // Parsed as unsigned 64-bit, so the full seed range fits; "-1" fails because from_chars
         // takes no minus sign for unsigned types, and 18446744073709551616 fails as out of range.
         if (v.empty() || result.ec != std::errc() || result.ptr != end) {
           return "'" + v + "' is not a seed (a whole number from 0 to 18446744073709551615)";
         }
         o.chaosSeed = seed;
         return {};
       }},
      {"--replay",
       [](SimOptions& o, const std::string& v) -> std::string {
         if (v.empty()) {
           return "the replay file name must not be empty";
         }
         o.replayFile = v;
         return {};
       }},
  };
  return options;
}

// The options that take no value, each mapped to the member it switches on. Two names may share a
// member, as --help and -h do.
const std::map<std::string, bool SimOptions::*>& FlagOptions() {
  static const std::map<std::string, bool SimOptions::*> flags{
      {"--empty", &SimOptions::emptyBody},   {"--not-json", &SimOptions::notJson},
      {"--redirect", &SimOptions::redirect}, {"--chaos-halting", &SimOptions::chaosHalting},
      {"--paused", &SimOptions::paused},     {"--no-game", &SimOptions::noGame},
      {"--help", &SimOptions::help},         {"-h", &SimOptions::help},
  };
  return flags;
}

std::string CheckCombination(const SimOptions& o) {
  // Each bool counts as 0 or 1, so the sum is how many body choices were made: --replay with
  // --empty gives 2 and is refused.
  const int bodies =
      int{!o.replayFile.empty()} + int{o.emptyBody} + int{o.notJson} + int{o.redirect};
  if (bodies > 1) {
    return "choose at most one of --replay, --empty, --not-json and --redirect";
  }
  if (o.redirect && o.status) {
    return "--redirect chooses its own status; leave out --status";
  }
  if (o.paused && o.noGame) {
    return "choose at most one of --paused and --no-game";
  }
  if ((o.paused || o.noGame) && !o.replayFile.empty()) {
    return "--paused and --no-game change the scripted drive; leave out --replay";
  }
  // Tests whether a seed was given, not its value, so --chaos 0 counts as a seed.
  if (o.chaosHalting && !o.chaosSeed) {
    return "--chaos-halting needs --chaos SEED";
  }
  // --delay 0 passes, being the same as no delay. --replay, --paused and --no-game are left out of
  // this test because they only choose the documents that chaos works on.
  if (o.chaosSeed && (o.status || o.emptyBody || o.notJson || o.redirect || o.delayMs != 0)) {
    return "--chaos picks its own faults; leave out --status, --empty, --not-json, --redirect "
           "and --delay";
  }
  return {};
}

// Handles the argument at `i`, moving `i` past a separate value; gives an error text.
std::string TakeArgument(const std::vector<std::string>& args, std::size_t& i,
                         SimOptions& options) {
  const std::string& arg = args[i];
  const auto equals = arg.find('=');
  // Without '=' equals is npos, and substr then gives the whole argument. Only the first '='
  // splits, so "--replay=a=b" names the file "a=b".
  const std::string name = arg.substr(0, equals);
  if (const auto flag = FlagOptions().find(name); flag != FlagOptions().end()) {
    if (equals != std::string::npos) {
      return name + " takes no value";
    }
    options.*(flag->second) = true;
    return {};
  }
  const auto option = ValueOptions().find(name);
  if (option == ValueOptions().end()) {
    return "unknown option '" + arg + "'";
  }
  if (equals != std::string::npos) {
    // "--port=" passes an empty value on, which each setter turns down itself.
    return option->second(options, arg.substr(equals + 1));
  }
  if (i + 1 >= args.size()) {
    return name + " needs a value";
  }
  // The next argument is taken whatever it looks like: "--replay --paused" reads a file named
  // "--paused". Advancing i here keeps the caller's loop from handling the value as an option.
  return option->second(options, args[++i]);
}

}  // namespace

SimOptionsResult ParseSimOptions(const std::vector<std::string>& arguments) {
  SimOptionsResult result;
  // After an error the options hold what was set before it, so the caller has to look at the error
  // first.
  for (std::size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
    result.error = TakeArgument(arguments, i, result.options);
  }
  // A request for help skips the combination rules, so "--paused --no-game --help" is accepted,
  // but an unknown option or bad value next to --help is still an error.
  if (result.error.empty() && !result.options.help) {
    result.error = CheckCombination(result.options);
  }
  return result;
}

GameMode GameModeOf(const SimOptions& options) {
  if (options.noGame) return GameMode::NotRunning;
  return options.paused ? GameMode::Paused : GameMode::Driving;
}

// The text starts right after the opening parenthesis so that no blank line comes first. It
// repeats defaults and ranges held elsewhere, such as port 25555 and the 600000 ms limit, which
// must be changed together with it.
std::string SimHelpText() {
  return R"(Usage: dashwatch-sim [options]

A stand-in for the ETS2/ATS telemetry server. It answers GET /api/ets2/telemetry with
one telemetry document (JSON, shaped like the real server's) for Dashwatch, its tests
and anyone trying Dashwatch without the game. Other paths answer 404.

Without --replay it serves a built-in scripted drive of 4 minutes that starts when the
simulator starts and then loops: moving off, gear changes (N, 1-12, a short stretch in
reverse R), acceleration and braking, cruise control on and off, speed limits that
start, drop, rise and end (every 15 s in the first minute), stretches more than 2 km/h
over the limit, hills up and down and flat road, fuel use and a growing odometer. Each
loop is also a job for a co-driver to follow, with the game's clock at 19 times real
time: the next rest stop comes within 30 minutes (at 47 s) and falls due (142 s), the
fuel warning comes on (104 s), the fuel no longer reaches the destination (159 s) and
the delivery turns late (200 s); the next loop starts rested, refuelled, on time.

Options:
  --address A    Listen on address A (default 127.0.0.1). Only loopback is used unless
                 you name another address here; any address you give is used as is.
  --port N       Listen on port N (default 25555). 0 picks a free port.
  --replay FILE  Serve the lines of FILE instead of the drive: one JSON document per
                 line, served as they stand (they are not checked). Each request gets
                 the next line; after the last line it starts over at the first. Blank
                 lines are skipped.
  --paused       Answer as a server does while the game is paused: the drive frozen at
                 110 s (88 km/h under a 90 limit, the rest stop 10 min away, the fuel
                 warning on) with game.paused true. Every request gets the same
                 document: the game's clock, speed, engine and limit stand still.
  --no-game      Answer as a server does while the game is not running: a valid
                 document with game.connected false, the readouts 0 and every time
                 and duration 0001-01-01T00:00:00Z.

Fault modes, for tests and demos:
  --status CODE  Answer with status CODE (200 to 599) instead of 200. The body stays
                 the usual document (none for 204 and 304), or what --empty or
                 --not-json ask for.
  --empty        Answer with an empty body.
  --not-json     Answer with an HTML page instead of JSON.
  --redirect     Answer 302, pointing to /api/ets2/telemetry/moved, which serves the
                 document (a client that follows redirects gets it; Dashwatch does not).
  --delay MS     Wait MS milliseconds (0 to 600000) before each answer; combines with
                 any other option but --chaos.
  --chaos SEED   Misbehave on purpose, picking one answer per request at random from
                 SEED (the same seed gives the same answers in the same order): the
                 document; the document reshaped (members in another order, extra
                 members, members the dashboard does not read left out or of another
                 kind); 404, 500 or 503; 204; an empty 200; a redirect; half the body and
                 then the connection closed; the connection reset before the status
                 line; the document after 2.5 s (slower than the dashboard's 2 s limit);
                 the answer dripped one byte at a time over about 1 s; a body over 4 MiB;
                 an HTML page; JSON that is not an object. None of these stops a
                 dashboard from polling. The documents come from the drive or --replay.
                 At the end (Ctrl+C) it prints how often it gave each answer.
  --chaos-halting
                 With --chaos: about one request in a hundred also gets a document in
                 which a member that the dashboard reads holds no number or is missing,
                 which halts its polling with an error box.
  --help, -h     Show this text.

Options take their value as the next argument or after '=' (--port=0). At most one of
--replay, --empty, --not-json and --redirect may be given; --chaos takes none of the
other fault modes. --paused and --no-game exclude each other and --replay.

GET /sim/requests answers the number of telemetry requests served so far.

When it is ready to answer, the simulator prints one line to standard output:
  dashwatch-sim listening on http://ADDR:PORT/api/ets2/telemetry
It runs until interrupted (Ctrl+C, SIGINT or SIGTERM).

Exit status: 0 after an interrupt, 1 when it cannot listen (standard error says why: the
port in use by another program, a port that needs privileges, an address that is not this
machine's), 2 for a bad command line or an unreadable or empty replay file.
)";
}

}  // namespace dashwatch::sim
