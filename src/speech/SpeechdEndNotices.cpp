#include "SpeechdEndNotices.h"

#include <map>
#include <mutex>
#include <utility>

namespace dashwatch::speech {
namespace {

using Key = std::pair<std::size_t, std::size_t>;  // client, message

struct Table {
  std::mutex mutex;
  std::map<Key, Speaker::EndNotice> waiting;
  std::map<Key, bool> endedEarly;  // ends told before anyone waited: whole or not
};

Table& TheTable() {
  // Never destroyed: a worker left behind at exit, and libspeechd's own thread, may still
  // tell or ask after static destructors have run.
  static Table& table = *new Table;
  return table;
}

void EraseClient(std::map<Key, bool>& ends, std::size_t client, std::size_t upTo) {
  for (auto it = ends.lower_bound({client, 0});
       it != ends.end() && it->first.first == client && it->first.second <= upTo;) {
    it = ends.erase(it);
  }
}

}  // namespace

void SpeechdEndNotices::Expect(std::size_t client, std::size_t message, Speaker::EndNotice notice) {
  Table& table = TheTable();
  std::unique_lock lock(table.mutex);
  const auto early = table.endedEarly.find({client, message});
  if (early == table.endedEarly.end()) {
    // Ends of older messages (cut off before) can come no more usefully.
    EraseClient(table.endedEarly, client, message);
    table.waiting[{client, message}] = std::move(notice);
    return;
  }
  const bool whole = early->second;
  EraseClient(table.endedEarly, client, message);
  lock.unlock();
  notice(whole);
}

void SpeechdEndNotices::Forget(std::size_t client) {
  Table& table = TheTable();
  const std::lock_guard lock(table.mutex);
  EraseClient(table.endedEarly, client, static_cast<std::size_t>(-1));
  for (auto it = table.waiting.lower_bound({client, 0});
       it != table.waiting.end() && it->first.first == client;) {
    it = table.waiting.erase(it);
  }
}

void SpeechdEndNotices::Told(std::size_t client, std::size_t message, bool whole) {
  Table& table = TheTable();
  std::unique_lock lock(table.mutex);
  const auto waiting = table.waiting.find({client, message});
  if (waiting == table.waiting.end()) {
    table.endedEarly[{client, message}] = whole;
    return;
  }
  Speaker::EndNotice notice = std::move(waiting->second);
  table.waiting.erase(waiting);
  lock.unlock();
  notice(whole);
}

}  // namespace dashwatch::speech
