#pragma once

// A small stand-in for speech-dispatcher on a Unix socket, for tests that reach the system's
// voice through the real libspeechd (SPEECHD_ADDRESS=unix_socket:PATH). POSIX only.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dashwatch::testsupport {

// Answers SSIP as far as a client that names itself, sets its language and speaks needs:
// every command is acknowledged, SPEAK takes the text up to the lone dot. One client at a
// time, one after another. With endAfterFirstText it goes away right after the first text,
// as a speech service that crashes or is restarted does: its connection and socket are gone.
class SsipStandIn {
 public:
  explicit SsipStandIn(std::filesystem::path socketPath, bool endAfterFirstText = false)
      : path_(std::move(socketPath)), endAfterFirstText_(endAfterFirstText) {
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
    if (const int fd = listening_.load(); fd >= 0) shutdown(fd, SHUT_RDWR);
    thread_.join();
    End();
  }

  // The commands received so far, and each spoken text.
  std::vector<std::string> Commands() {
    const std::lock_guard lock(mutex_);
    return commands_;
  }
  std::future<std::string> NextText() { return text_.get_future(); }
  std::vector<std::string> Texts() {
    const std::lock_guard lock(mutex_);
    return texts_;
  }

 private:
  void Serve() {
    for (;;) {
      const int client = accept(listening_.load(), nullptr, nullptr);
      if (client < 0) return;
      const bool ended = ServeClient(client);
      close(client);
      if (ended) {
        End();
        return;
      }
    }
  }

  // Gives whether the stand-in has ended.
  bool ServeClient(int client) {
    std::string buffer;
    bool inText = false;
    std::string text;
    char chunk[512];
    for (;;) {
      const ssize_t n = read(client, chunk, sizeof(chunk));
      if (n <= 0) break;
      buffer.append(chunk, static_cast<std::size_t>(n));
      for (std::size_t end; (end = buffer.find("\r\n")) != std::string::npos;) {
        const std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 2);
        if (inText) {
          if (line == ".") {
            inText = false;
            Answer(client, "225-1\r\n225 OK MESSAGE QUEUED\r\n");
            if (TakeText(text) && endAfterFirstText_) return true;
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
        // SSIP's commands are not case-sensitive; libspeechd sends some in small letters.
        std::string command = line;
        for (char& c : command) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (command == "SPEAK") {
          inText = true;
          Answer(client, "230 OK RECEIVING DATA\r\n");
        } else if (command.rfind("HISTORY GET CLIENT_ID", 0) == 0) {
          Answer(client, "249-1\r\n249 OK CLIENT ID SENT\r\n");
        } else if (command == "QUIT") {
          Answer(client, "231 HAPPY HACKING\r\n");
          return false;
        } else {
          Answer(client, "200 OK\r\n");
        }
      }
    }
    return false;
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

  static void Answer(int client, const std::string& reply) {
    [[maybe_unused]] const ssize_t written = send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  std::filesystem::path path_;
  bool endAfterFirstText_ = false;
  std::atomic<int> listening_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> commands_;
  std::vector<std::string> texts_;
  std::promise<std::string> text_;
};

// A socket path of its own for this process in the temporary folder.
inline std::filesystem::path SsipSocketPath(const char* name) {
  return std::filesystem::temp_directory_path() /
         (std::string(name) + "-" + std::to_string(getpid()) + ".sock");
}

}  // namespace dashwatch::testsupport
