#pragma once

// A small stand-in for speech-dispatcher on a Unix socket, for tests that reach the system's
// voice through the real libspeechd (SPEECHD_ADDRESS=unix_socket:PATH). POSIX only.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace dashwatch::testsupport {

// Answers SSIP as far as a client that names itself, sets its language, asks for events and
// speaks needs, and keeps time as the service does: texts queue, and each takes its time
// to say, one after another. Every command is acknowledged; SPEAK takes the text up to the
// lone dot and answers with the message's number; CANCEL stops the text being said and
// removes those queued. A client that asked for them gets the END and CANCEL events of its
// messages (SSIP's 702 and 703 replies: message number, client number, event). Message and
// client numbers are unique in the process, as one service's are. One client at a time, one
// after another.
class SsipStandIn {
 public:
  enum class Behaviour {
    Answers,
    EndsAfterFirstText,  // goes away right after the first text, as a service that crashes
                         // or is restarted: its connection and socket are gone
    NeverAnswers,        // takes the connection and reads, never answers: a hung service
  };

  explicit SsipStandIn(std::filesystem::path socketPath, bool endAfterFirstText = false)
      : SsipStandIn(std::move(socketPath),
                    endAfterFirstText ? Behaviour::EndsAfterFirstText : Behaviour::Answers) {}
  SsipStandIn(std::filesystem::path socketPath, Behaviour behaviour,
              std::chrono::milliseconds perText = std::chrono::milliseconds(300))
      : path_(std::move(socketPath)), behaviour_(behaviour), perText_(perText) {
    std::filesystem::remove(path_);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path_.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(fd, 4);
    listening_ = fd;
    thread_ = std::thread([this] { Serve(); });
  }
  ~SsipStandIn() {
    ending_ = true;
    if (const int fd = listening_.load(); fd >= 0) shutdown(fd, SHUT_RDWR);
    thread_.join();
    End();
  }

  // The commands received so far, each text received, and each text said to its end.
  std::vector<std::string> Commands() {
    const std::lock_guard lock(mutex_);
    return commands_;
  }
  std::future<std::string> NextText() { return text_.get_future(); }
  std::vector<std::string> Texts() {
    const std::lock_guard lock(mutex_);
    return texts_;
  }
  std::vector<std::string> Heard() {
    const std::lock_guard lock(mutex_);
    return heard_;
  }

 private:
  using Clock = std::chrono::steady_clock;
  struct Message {
    std::size_t id;
    std::string text;
  };
  // One client's connection: what it asked for and what the service is saying for it.
  struct Client {
    int fd = -1;
    std::size_t id = 0;
    bool tellsEnd = false;
    bool tellsCancel = false;
    std::deque<Message> queue;  // the front is being said once `saying`
    bool saying = false;
    Clock::time_point endsAt;
  };

  static std::size_t NextNumber() {
    static std::atomic<std::size_t> number = 0;
    return ++number;
  }

  void Serve() {
    for (;;) {
      const int fd = accept(listening_.load(), nullptr, nullptr);
      if (fd < 0) return;
      Client client;
      client.fd = fd;
      client.id = NextNumber();
      const bool ended = ServeClient(client);
      close(fd);
      if (ended) {
        End();
        return;
      }
    }
  }

  // Gives whether the stand-in has ended.
  bool ServeClient(Client& client) {
    std::string buffer;
    bool inText = false;
    std::string text;
    char chunk[512];
    for (;;) {
      // Events go only between a reply and the next command, as SSIP has it.
      if (!inText && buffer.empty()) Speak(client);
      int timeout = 100;  // to notice the stand-in's end
      if (client.saying) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(client.endsAt - Clock::now());
        timeout = std::clamp(static_cast<int>(left.count()) + 1, 0, timeout);
      }
      pollfd waiting{client.fd, POLLIN, 0};
      if (poll(&waiting, 1, timeout) == 0) {
        if (ending_) return false;
        continue;
      }
      const ssize_t n = read(client.fd, chunk, sizeof(chunk));
      if (n <= 0) break;
      if (behaviour_ == Behaviour::NeverAnswers) continue;
      buffer.append(chunk, static_cast<std::size_t>(n));
      for (std::size_t end; (end = buffer.find("\r\n")) != std::string::npos;) {
        const std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 2);
        if (inText) {
          if (line == ".") {
            inText = false;
            const std::size_t id = NextNumber();
            Answer(client, "225-" + std::to_string(id) + "\r\n225 OK MESSAGE QUEUED\r\n");
            client.queue.push_back({id, text});
            if (TakeText(text) && behaviour_ == Behaviour::EndsAfterFirstText) return true;
            text.clear();
          } else {
            text += (text.empty() ? "" : "\n") + line;
          }
          continue;
        }
        {
          const std::lock_guard lock(mutex_);
          commands_.push_back(line);
        }
        if (!Command(client, line, inText)) return false;
      }
    }
    return false;
  }

  // Answers one command; gives false when the client has quit.
  bool Command(Client& client, const std::string& line, bool& inText) {
    // SSIP's commands are not case-sensitive; libspeechd sends some in small letters.
    std::string command = line;
    for (char& c : command) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (command == "SPEAK") {
      inText = true;
      Answer(client, "230 OK RECEIVING DATA\r\n");
    } else if (command.rfind("HISTORY GET CLIENT_ID", 0) == 0) {
      Answer(client, "249-" + std::to_string(client.id) + "\r\n249 OK CLIENT ID SENT\r\n");
    } else if (command.rfind("SET SELF NOTIFICATION ", 0) == 0) {
      std::istringstream words(command.substr(22));
      std::string event, state;
      words >> event >> state;
      if (event == "END" || event == "ALL") client.tellsEnd = state == "ON";
      if (event == "CANCEL" || event == "ALL") client.tellsCancel = state == "ON";
      Answer(client, "261 OK NOTIFICATION SET\r\n");
    } else if (command.rfind("CANCEL", 0) == 0) {
      Answer(client, "210 OK CANCELED\r\n");
      for (const Message& message : client.queue)
        Event(client, message, client.tellsCancel, "703", "CANCELED");
      client.queue.clear();
      client.saying = false;
    } else if (command == "QUIT") {
      Answer(client, "231 HAPPY HACKING\r\n");
      return false;
    } else {
      Answer(client, "200 OK\r\n");
    }
    return true;
  }

  // Ends the text whose time is up and starts the next.
  void Speak(Client& client) {
    if (client.saying && Clock::now() >= client.endsAt) {
      const Message said = client.queue.front();
      client.queue.pop_front();
      client.saying = false;
      {
        const std::lock_guard lock(mutex_);
        heard_.push_back(said.text);
      }
      Event(client, said, client.tellsEnd, "702", "END");
    }
    if (!client.saying && !client.queue.empty()) {
      client.saying = true;
      client.endsAt = Clock::now() + perText_;
    }
  }

  static void Event(const Client& client, const Message& message, bool asked, const char* code,
                    const char* name) {
    if (!asked) return;
    const std::string c = code;
    Answer(client, c + "-" + std::to_string(message.id) + "\r\n" + c + "-" +
                       std::to_string(client.id) + "\r\n" + c + " " + name + "\r\n");
  }

  // Keeps the text; gives whether it was the first.
  bool TakeText(const std::string& text) {
    const std::lock_guard lock(mutex_);
    texts_.push_back(text);
    if (texts_.size() == 1) text_.set_value(text);
    return texts_.size() == 1;
  }

  // Once: the path may belong to a stand-in started in this one's place by then.
  void End() {
    if (const int fd = listening_.exchange(-1); fd >= 0) {
      close(fd);
      std::filesystem::remove(path_);
    }
  }

  static void Answer(const Client& client, const std::string& reply) {
    [[maybe_unused]] const ssize_t written =
        send(client.fd, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  std::filesystem::path path_;
  Behaviour behaviour_ = Behaviour::Answers;
  std::chrono::milliseconds perText_;
  std::atomic<int> listening_ = -1;
  std::atomic<bool> ending_ = false;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> commands_;
  std::vector<std::string> texts_;
  std::vector<std::string> heard_;
  std::promise<std::string> text_;
};

// A socket path of its own for this process in the temporary folder.
inline std::filesystem::path SsipSocketPath(const char* name) {
  return std::filesystem::temp_directory_path() /
         (std::string(name) + "-" + std::to_string(getpid()) + ".sock");
}

}  // namespace dashwatch::testsupport
