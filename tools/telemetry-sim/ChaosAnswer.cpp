#include "ChaosAnswer.h"

#include <array>

namespace dashwatch::sim {
namespace {

struct Weighted {
  ChaosAnswer answer;
  int weight;
};

// Chances in a thousand. Most requests still get a document, so a dashboard polling a
// chaotic server shows something most of the time.
constexpr std::array<Weighted, kChaosAnswerCount> kWeights{{
    {ChaosAnswer::Document, 370},
    {ChaosAnswer::Reshaped, 150},
    {ChaosAnswer::NotFound, 40},
    {ChaosAnswer::ServerError, 40},
    {ChaosAnswer::Unavailable, 40},
    {ChaosAnswer::NoContent, 40},
    {ChaosAnswer::EmptyOk, 40},
    {ChaosAnswer::Redirect, 40},
    {ChaosAnswer::CutBody, 40},
    {ChaosAnswer::ResetBeforeStatus, 40},
    {ChaosAnswer::TooSlow, 20},
    {ChaosAnswer::Dripped, 30},
    {ChaosAnswer::OverCap, 20},
    {ChaosAnswer::NotJson, 40},
    {ChaosAnswer::NotAnObject, 50},
    // Only with halting answers asked for: one request in a hundred halts the dashboard.
    {ChaosAnswer::UnconvertibleValue, 5},
    {ChaosAnswer::MissingMember, 5},
}};

}  // namespace

const char* ChaosAnswerName(ChaosAnswer answer) {
  switch (answer) {
    case ChaosAnswer::Document:
      return "document";
    case ChaosAnswer::Reshaped:
      return "reshaped";
    case ChaosAnswer::NotFound:
      return "not-found";
    case ChaosAnswer::ServerError:
      return "server-error";
    case ChaosAnswer::Unavailable:
      return "unavailable";
    case ChaosAnswer::NoContent:
      return "no-content";
    case ChaosAnswer::EmptyOk:
      return "empty-ok";
    case ChaosAnswer::Redirect:
      return "redirect";
    case ChaosAnswer::CutBody:
      return "cut-body";
    case ChaosAnswer::ResetBeforeStatus:
      return "reset";
    case ChaosAnswer::TooSlow:
      return "too-slow";
    case ChaosAnswer::Dripped:
      return "dripped";
    case ChaosAnswer::OverCap:
      return "over-cap";
    case ChaosAnswer::NotJson:
      return "not-json";
    case ChaosAnswer::NotAnObject:
      return "not-an-object";
    case ChaosAnswer::UnconvertibleValue:
      return "unconvertible-value";
    case ChaosAnswer::MissingMember:
      return "missing-member";
  }
  return "?";
}

bool IsHalting(ChaosAnswer answer) {
  return answer == ChaosAnswer::UnconvertibleValue || answer == ChaosAnswer::MissingMember;
}

ChaosPicker::ChaosPicker(std::uint64_t seed, bool halting) : random_(seed), halting_(halting) {}

ChaosPick ChaosPicker::Next() {
  std::lock_guard<std::mutex> lock(mutex_);
  int total = 0;
  for (const Weighted& w : kWeights) total += (halting_ || !IsHalting(w.answer)) ? w.weight : 0;
  int roll = std::uniform_int_distribution<int>(0, total - 1)(random_);
  ChaosPick pick;
  pick.variant = static_cast<std::uint32_t>(random_());
  for (const Weighted& w : kWeights) {
    if (!halting_ && IsHalting(w.answer)) continue;
    if (roll < w.weight) {
      pick.answer = w.answer;
      break;
    }
    roll -= w.weight;
  }
  return pick;
}

}  // namespace dashwatch::sim
