/*
 * Splits a replay into documents and deals them out by a shared atomic counter.
 */
#include "ReplaySource.h"

#include <utility>

namespace dashwatch::sim {

ReplaySource::ReplaySource(std::vector<std::string> documents) : documents_(std::move(documents)) {}

std::vector<std::string> ReplaySource::ReadDocuments(std::istream& in) {
  std::vector<std::string> documents;
  std::string line;
  while (std::getline(in, line)) {
    // getline removes only the LF.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line.find_first_not_of(" \t") != std::string::npos) {
      documents.push_back(line);
    }
  }
  return documents;
}

const std::string& ReplaySource::Next() {
  // Each caller draws its own number: with 3 documents, 0, 1, 2, 3 give indexes 0, 1, 2, 0.
  return documents_[served_.fetch_add(1) % documents_.size()];
}

}  // namespace dashwatch::sim
