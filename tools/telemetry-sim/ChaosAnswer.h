#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace dashwatch::sim {

// The answers of a misbehaving telemetry server, one picked per request.
enum class ChaosAnswer {
  Document,            // the document as usual
  Reshaped,            // members reordered, extra members, unread members gone or retyped
  NotFound,            // 404
  ServerError,         // 500
  Unavailable,         // 503
  NoContent,           // 204
  EmptyOk,             // 200 with an empty body
  Redirect,            // 302 to another path
  CutBody,             // half the body, then the connection is closed
  ResetBeforeStatus,   // the connection is reset before a status line
  TooSlow,             // the document, later than the dashboard's 2 s limit
  Dripped,             // the document one byte at a time, within the limit
  OverCap,             // a body over the dashboard's 4 MiB cap
  NotJson,             // an HTML page
  NotAnObject,         // JSON that is not an object
  UnconvertibleValue,  // halting: a member the dashboard reads holds no number
  MissingMember,       // halting: a member the dashboard reads is absent
};

inline constexpr int kChaosAnswerCount = 17;

// "document", "not-found", ... as the simulator reports them.
const char* ChaosAnswerName(ChaosAnswer answer);

// Answers that the dashboard treats as a halting error (polling stops until Stop, Start).
bool IsHalting(ChaosAnswer answer);

// One request's answer and a number that picks its details (which member, which value).
struct ChaosPick {
  ChaosAnswer answer = ChaosAnswer::Document;
  std::uint32_t variant = 0;
};

// A seeded, reproducible sequence of picks: the same seed gives the same answers to the
// same sequence of requests. Halting answers are rare and come only when asked for.
class ChaosPicker {
 public:
  ChaosPicker(std::uint64_t seed, bool halting);
  // Safe to call from several request threads at once.
  ChaosPick Next();

 private:
  std::mutex mutex_;
  std::mt19937_64 random_;
  bool halting_;
};

}  // namespace dashwatch::sim
