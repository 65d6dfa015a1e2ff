#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace dashwatch::speech {

using Clock = std::chrono::steady_clock;

// A speed limit comes before any advice: it is never replaced or held back by one.
enum class AnnouncementKind { Limit, Advice };

// A short text to be said, in UTF-8, and its language as a tag such as "ja", "en" or "pt-BR".
struct Announcement {
  std::string text;
  std::string language;
  AnnouncementKind kind = AnnouncementKind::Limit;
};

// What became of the last announcement a voice tried: empty when it was delivered, otherwise
// why not, in one line. Called on the voice's own thread; it must not block.
using DeliveryReport = std::function<void(const std::string& failure)>;

// Something that says announcements. Say() never blocks: the announcement is said once
// notBefore has come (after a chime, say). A limit not yet said is replaced by a newer limit,
// so no stale limit is ever said, and goes before any advice, even advice due earlier; advice
// is said after it, oldest first, and never cuts off a limit being said.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void Say(Announcement announcement, Clock::time_point notBefore) = 0;
};

}  // namespace dashwatch::speech
