#include "HttpTestClient.h"

#include <array>
#include <charconv>
#include <functional>

#include <asio/connect.hpp>
#include <asio/write.hpp>

namespace dashwatch::plugin::testing {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Runs one asynchronous step to its end or the deadline; a step that is still under way
// then is cancelled. The result is its error (timed_out for a wait that ran out).
asio::error_code RunStep(asio::io_context& io, asio::ip::tcp::socket& socket,
                         std::chrono::steady_clock::time_point deadline,
                         const std::function<void(std::function<void(asio::error_code)>)>& step) {
  std::optional<asio::error_code> result;
  io.restart();
  step([&](asio::error_code error) { result = error; });
  io.run_until(deadline);
  if (!result) {
    asio::error_code ignored;
    socket.cancel(ignored);
    io.restart();
    io.run();
    return asio::error::timed_out;
  }
  return *result;
}

}  // namespace

std::optional<std::string> HttpAnswer::Field(std::string_view name) const {
  const std::string lower = Lower(name);
  for (const auto& [fieldName, value] : fields) {
    if (fieldName == lower) return value;
  }
  return std::nullopt;
}

HttpTestClient::HttpTestClient(std::uint16_t port, std::string_view address) : socket_(io_) {
  asio::error_code error;
  socket_.connect({asio::ip::make_address(std::string(address)), port}, error);
  connected_ = !error;
}

bool HttpTestClient::Send(std::string_view bytes, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  return !RunStep(io_, socket_, deadline, [&](auto done) {
    asio::async_write(socket_, asio::buffer(bytes.data(), bytes.size()),
                      [done](asio::error_code error, std::size_t) { done(error); });
  });
}

bool HttpTestClient::ReadSome(std::chrono::steady_clock::time_point deadline) {
  if (ended_) return false;
  std::array<char, 16 * 1024> chunk;
  std::size_t got = 0;
  const asio::error_code error = RunStep(io_, socket_, deadline, [&](auto done) {
    socket_.async_read_some(asio::buffer(chunk), [&, done](asio::error_code e, std::size_t n) {
      got = n;
      done(e);
    });
  });
  buffered_.append(chunk.data(), got);
  if (error && error != asio::error::timed_out) ended_ = true;
  return !error;
}

std::optional<HttpAnswer> HttpTestClient::TakeAnswer(bool toHead) {
  const std::size_t headEnd = buffered_.find("\r\n\r\n");
  if (headEnd == std::string::npos) return std::nullopt;
  HttpAnswer answer;
  const std::string_view head(buffered_.data(), headEnd + 2);
  std::size_t lineEnd = head.find("\r\n");
  const std::string_view statusLine = head.substr(0, lineEnd);
  if (statusLine.size() < 12) return std::nullopt;
  std::from_chars(statusLine.data() + 9, statusLine.data() + 12, answer.status);
  for (std::size_t start = lineEnd + 2; start < head.size(); start = lineEnd + 2) {
    lineEnd = head.find("\r\n", start);
    const std::string_view line = head.substr(start, lineEnd - start);
    const std::size_t colon = line.find(':');
    std::string_view value = line.substr(colon + 1);
    while (value.starts_with(' ')) value.remove_prefix(1);
    answer.fields.emplace_back(Lower(line.substr(0, colon)), std::string(value));
  }
  std::size_t length = 0;
  if (const auto text = answer.Field("Content-Length"); text && !toHead && answer.status >= 200) {
    std::from_chars(text->data(), text->data() + text->size(), length);
  }
  if (buffered_.size() < headEnd + 4 + length) return std::nullopt;
  answer.body = buffered_.substr(headEnd + 4, length);
  buffered_.erase(0, headEnd + 4 + length);
  return answer;
}

std::optional<HttpAnswer> HttpTestClient::Read(bool toHead, std::chrono::milliseconds timeout,
                                               bool keepInterim) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (auto answer = TakeAnswer(toHead)) {
      if (answer->status >= 200 || keepInterim) return answer;
      continue;
    }
    if (!ReadSome(deadline)) {
      if (auto answer = TakeAnswer(toHead)) return answer;
      return std::nullopt;
    }
  }
}

std::optional<HttpAnswer> HttpTestClient::Exchange(std::string_view request, bool toHead) {
  if (!Send(request)) return std::nullopt;
  return Read(toHead);
}

bool HttpTestClient::ClosedWithin(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!ended_ && std::chrono::steady_clock::now() < deadline) {
    buffered_.clear();
    ReadSome(deadline);
  }
  return ended_;
}

std::string GetRequest(std::string_view host, std::string_view path) {
  return "GET " + std::string(path) + " HTTP/1.1\r\nHost: " + std::string(host) + "\r\n\r\n";
}

}  // namespace dashwatch::plugin::testing
