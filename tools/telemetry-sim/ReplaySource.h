#pragma once

#include <atomic>
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace dashwatch::sim {

// Recorded documents served in turn, one per request, starting over after the last.
class ReplaySource {
 public:
  explicit ReplaySource(std::vector<std::string> documents);

  // The non-blank lines of a replay file, without their line ends (LF or CR LF).
  static std::vector<std::string> ReadDocuments(std::istream& in);

  std::size_t Size() const { return documents_.size(); }
  // The next document; safe to call from several request threads at once. Needs Size() > 0.
  const std::string& Next();

 private:
  std::vector<std::string> documents_;
  std::atomic<std::size_t> served_{0};
};

}  // namespace dashwatch::sim
