#include "server/Connection.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <asio/write.hpp>

#include "server/HttpResponse.h"
#include "server/RequestAnswer.h"

namespace dashwatch::plugin {
namespace {

// What a client may still send after an answer that closes, before the connection is cut.
constexpr std::size_t kMaxLingerBytes = 256 * 1024;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// Runs a step of a connection; whatever it throws (no memory) closes that connection only.
template <typename Step>
void Guarded(Connection& connection, Step step) {
  try {
    step();
  } catch (...) {
    connection.Close();
  }
}

}  // namespace

void ConnectionSet::Add(std::shared_ptr<Connection> connection) {
  const Connection* key = connection.get();
  open_.emplace(key, std::move(connection));
}

void ConnectionSet::Remove(const Connection* connection) {
  open_.erase(connection);
}

bool ConnectionSet::CloseLongestIdle() {
  std::shared_ptr<Connection> longest;
  std::chrono::steady_clock::time_point since;
  for (const auto& [key, connection] : open_) {
    const auto idle = connection->IdleSince();
    if (idle && (!longest || *idle < since)) {
      longest = connection;
      since = *idle;
    }
  }
  if (!longest) return false;
  longest->Close();
  return true;
}

void ConnectionSet::CloseAll() {
  const auto open = std::exchange(open_, {});
  for (const auto& [key, connection] : open) connection->Close();
}

Connection::Connection(asio::ip::tcp::socket socket, ServerContext& context)
    : socket_(std::move(socket)),
      deadline_(socket_.get_executor()),
      context_(context),
      headScanner_(context.limits) {}

void Connection::Begin() {
  Guarded(*this, [this] {
    SetDeadline(context_.limits.idleTimeout);
    ReadMore();
  });
}

std::optional<std::chrono::steady_clock::time_point> Connection::IdleSince() const {
  if (phase_ != Phase::Idle || !buffered_.empty()) return std::nullopt;
  return idleSince_;
}

void Connection::Close() {
  if (phase_ == Phase::Closed) return;
  phase_ = Phase::Closed;
  const auto keepAlive = shared_from_this();  // Remove may drop the last other owner
  asio::error_code ignored;
  socket_.close(ignored);
  try {
    deadline_.cancel();
  } catch (...) {
    // Its handler then finds the connection closed.
  }
  context_.connections.Remove(this);
}

// Moves the request on as far as the bytes read allow; then reads, writes or closes. Called
// only while no read and no write is under way.
void Connection::Advance() {
  if (phase_ == Phase::Idle) {
    if (buffered_.empty()) return ReadMore();
    phase_ = Phase::Head;
    SetDeadline(context_.limits.requestTimeout);  // from the request's first byte
  }
  if (phase_ == Phase::Head && !ReadHead()) return;
  const std::size_t bodyBuffered = std::min(bodyLeft_, buffered_.size());
  buffered_.erase(0, bodyBuffered);
  bodyLeft_ -= bodyBuffered;
  if (bodyLeft_ == 0) return Respond();
  if (request_.expectsContinue) {
    request_.expectsContinue = false;
    return WriteContinue();
  }
  ReadMore();
}

// The head, once it is all there; false when the connection reads on or fails instead.
bool Connection::ReadHead() {
  const HeadScan scan = headScanner_.Scan(buffered_);
  if (scan.errorStatus != 0) {
    Fail(scan.errorStatus);
    return false;
  }
  if (scan.length == 0) {
    ReadMore();
    return false;
  }
  HeadParse parse =
      ParseRequestHead(std::string_view(buffered_).substr(0, scan.length), context_.limits);
  buffered_.erase(0, scan.length);
  headScanner_.Restart();
  if (parse.errorStatus != 0) {
    Fail(parse.errorStatus);
    return false;
  }
  request_ = std::move(parse.head);
  bodyLeft_ = request_.contentLength;
  phase_ = Phase::Body;
  return true;
}

void Connection::ReadMore() {
  socket_.async_read_some(
      asio::buffer(chunk_),
      [self = shared_from_this()](const asio::error_code& error, std::size_t size) {
        Guarded(*self, [&] { self->OnRead(error, size); });
      });
}

void Connection::OnRead(const asio::error_code& error, std::size_t size) {
  if (phase_ == Phase::Closed) return;
  if (error) return Close();  // the client closed, or the connection broke
  if (phase_ == Phase::Lingering) {
    lingered_ += size;
    if (lingered_ > kMaxLingerBytes) return Close();
    return ReadMore();
  }
  std::size_t bodyRead = 0;
  if (phase_ == Phase::Body) {
    bodyRead = std::min(bodyLeft_, size);  // dropped as it comes
    bodyLeft_ -= bodyRead;
  }
  buffered_.append(chunk_.data() + bodyRead, size - bodyRead);
  Advance();
}

void Connection::Respond() {
  Response response = AnswerRequest(request_, context_.policy, context_.document);
  if (!request_.keepAlive) response.close = true;
  const bool sayKeepAlive = request_.minorVersion == 0 && !response.close;
  const auto idleSeconds =
      std::chrono::duration_cast<std::chrono::seconds>(context_.limits.idleTimeout).count();
  Write(FormatResponse(response, HttpDate(std::chrono::system_clock::now()), sayKeepAlive,
                       idleSeconds),
        response.close);
}

void Connection::Fail(int status) {
  Response response = ErrorResponse(status);
  response.close = true;
  Write(FormatResponse(response, HttpDate(std::chrono::system_clock::now()), false, 0), true);
}

void Connection::Write(std::string bytes, bool closeAfter) {
  phase_ = Phase::Writing;
  out_ = std::move(bytes);
  SetDeadline(context_.limits.writeTimeout);
  asio::async_write(
      socket_, asio::buffer(out_),
      [self = shared_from_this(), closeAfter](const asio::error_code& error, std::size_t) {
        Guarded(*self, [&] { self->OnWritten(error, closeAfter); });
      });
}

void Connection::OnWritten(const asio::error_code& error, bool closeAfter) {
  if (phase_ == Phase::Closed) return;
  if (error) return Close();
  out_.clear();
  if (closeAfter) return Linger();
  phase_ = Phase::Idle;
  idleSince_ = std::chrono::steady_clock::now();
  SetDeadline(context_.limits.idleTimeout);
  Advance();  // a request sent right behind the last one is answered now
}

// "100 Continue" for a client that waits for it before it sends the body; the request's
// deadline still runs.
void Connection::WriteContinue() {
  asio::async_write(socket_, asio::buffer(kContinue),
                    [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                      Guarded(*self, [&] {
                        if (self->phase_ == Phase::Closed) return;
                        if (error) return self->Close();
                        self->Advance();
                      });
                    });
}

// After an answer that closes: no more sending, and what the client still sends is read and
// dropped for a moment, so that closing does not reset the connection before the client has
// read the answer.
void Connection::Linger() {
  phase_ = Phase::Lingering;
  buffered_ = {};
  asio::error_code ignored;
  socket_.shutdown(asio::socket_base::shutdown_send, ignored);
  SetDeadline(context_.limits.lingerTimeout);
  ReadMore();
}

void Connection::SetDeadline(std::chrono::milliseconds fromNow) {
  deadline_.expires_after(fromNow);
  deadline_.async_wait([self = shared_from_this()](const asio::error_code& error) {
    Guarded(*self, [&] { self->OnDeadline(error); });
  });
}

void Connection::OnDeadline(const asio::error_code& error) {
  if (phase_ == Phase::Closed || error == asio::error::operation_aborted) return;
  if (deadline_.expiry() > asio::steady_timer::clock_type::now()) return;  // moved since
  Close();
}

}  // namespace dashwatch::plugin
