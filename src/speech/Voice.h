#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace dashwatch::speech {

using Clock = std::chrono::steady_clock;

// A speed limit comes before any advice: it is never replaced or held back by one.
enum class AnnouncementKind { Limit, Advice };

// A short text to be said, in UTF-8, and its language as a tag such as "ja", "en" or "pt-BR".
// The topic is the caller's own name for it (a co-driver warning, say): its report carries
// it back, so the caller can tell which announcement was not said.
struct Announcement {
  std::string text;
  std::string language;
  AnnouncementKind kind = AnnouncementKind::Limit;
  int topic = 0;
};

// Said: to the end, as far as the voice can know. Failed: the voice could not say it.
// Dropped: never tried, or cut off, because it went stale (a newer limit, too old to be said
// now, pushed out by newer advice).
enum class AnnouncementFate { Said, Failed, Dropped };

// What became of one announcement handed over. The failure is empty when it was said,
// otherwise why not, in one line.
struct AnnouncementReport {
  AnnouncementKind kind = AnnouncementKind::Limit;
  int topic = 0;
  AnnouncementFate fate = AnnouncementFate::Said;
  std::string failure;
};

// Called once for every announcement handed over, on the voice's own thread; it must not
// block.
using DeliveryReport = std::function<void(const AnnouncementReport& report)>;

// Something that says announcements. Say() never blocks: the announcement is said once
// notBefore has come (after a chime, say). A limit not yet said is replaced by a newer limit,
// so no stale limit is ever said, and goes before waiting advice once due; advice waits for a
// limit not yet due at most 2 s. Advice is said oldest first. None is begun more than 10 s
// after it was handed over.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void Say(Announcement announcement, Clock::time_point notBefore) = 0;
};

}  // namespace dashwatch::speech
