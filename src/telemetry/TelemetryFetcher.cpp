#include "TelemetryFetcher.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "Utf8Decoding.h"

namespace dashwatch::telemetry {
namespace {

constexpr const char* kTelemetryPath = "/api/ets2/telemetry";
constexpr const char* kAccept = "Accept: text/html, */*";
constexpr const char* kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";
constexpr long kConnectLimitMs = 1000;
constexpr long kRequestLimitMs = 2000;
// A faulty or hostile server must not exhaust memory: a larger body counts as no answer.
constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;
// A faulty or hostile server that sets new cookies on every answer must not grow the cookie
// store without end (nor the time each request takes to pick its cookies): past either
// limit the store is emptied. Browsers keep about 180 cookies of at most 4 KiB per site.
constexpr std::size_t kMaxCookies = 200;
constexpr std::size_t kMaxCookieBytes = 256 * 1024;
// The blocking wait sleeps at most this long between looks at the transfer.
constexpr int kLongestWaitMs = 1000;

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw std::runtime_error("libcurl could not be initialised");
    }
  });
}

FetchFailureKind TimeOutKind(CURL* handle) {
  curl_off_t connected = 0;
  curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connected);
  return connected == 0 ? FetchFailureKind::ConnectTimedOut : FetchFailureKind::TimedOut;
}

FetchFailure FailureOf(CURL* handle, CURLcode code, bool bodyOverCap) {
  if (bodyOverCap || code == CURLE_FILESIZE_EXCEEDED) {
    return {.kind = FetchFailureKind::BodyOverCap};
  }
  switch (code) {
    case CURLE_COULDNT_CONNECT:
      return {.kind = FetchFailureKind::ConnectionRefused};
    case CURLE_OPERATION_TIMEDOUT:
      return {.kind = TimeOutKind(handle)};
    case CURLE_COULDNT_RESOLVE_HOST:
      return {.kind = FetchFailureKind::HostNotFound};
    case CURLE_URL_MALFORMAT:
      return {.kind = FetchFailureKind::MalformedUrl};
    case CURLE_UNSUPPORTED_PROTOCOL:
      return {.kind = FetchFailureKind::UnsupportedProtocol};
    case CURLE_GOT_NOTHING:
      return {.kind = FetchFailureKind::EmptyReply};
    default:
      return {.kind = FetchFailureKind::Other, .libcurlText = curl_easy_strerror(code)};
  }
}

}  // namespace

std::string BuildTelemetryUrl(const std::string& address, const std::string& port) {
  return address + ":" + port + kTelemetryPath;
}

struct TelemetryFetcher::Impl {
  FetchWakeups* wakeups = nullptr;
  CURLM* multi = nullptr;
  CURL* handle = nullptr;
  curl_slist* headers = nullptr;
  // Kept between fetches with its capacity, so a cycle does not regrow it.
  std::string body;
  bool bodyOverCap = false;
  FetchFailure lastFailure;
  bool inFlight = false;
  Completion done;

  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* self = static_cast<Impl*>(user);
    const std::size_t bytes = size * count;
    if (self->body.size() + bytes > kMaxBodyBytes) {
      self->bodyOverCap = true;
      return 0;  // aborts the transfer
    }
    self->body.append(data, bytes);
    return bytes;
  }

  // libcurl's calls into the event loop. No exception may cross libcurl's C frames.
  static int OnSocket(CURL*, curl_socket_t socket, int what, void* user, void*) noexcept {
    try {
      const bool read = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
      const bool write = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
      static_cast<Impl*>(user)->wakeups->WatchSocket(static_cast<std::intptr_t>(socket), read,
                                                     write);
      return 0;
    } catch (...) {
      return -1;
    }
  }
  static int OnTimer(CURLM*, long milliseconds, void* user) noexcept {
    try {
      static_cast<Impl*>(user)->wakeups->WakeAfter(milliseconds);
      return 0;
    } catch (...) {
      return -1;
    }
  }

  CookieStoreSize StoredCookies() const {
    CookieStoreSize size;
    curl_slist* cookies = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_COOKIELIST, &cookies) != CURLE_OK) return size;
    for (const curl_slist* cookie = cookies; cookie != nullptr; cookie = cookie->next) {
      ++size.count;
      size.bytes += std::strlen(cookie->data);
    }
    curl_slist_free_all(cookies);
    return size;
  }

  void LimitCookieStore() {
    const CookieStoreSize size = StoredCookies();
    if (size.count > kMaxCookies || size.bytes > kMaxCookieBytes) {
      curl_easy_setopt(handle, CURLOPT_COOKIELIST, "ALL");
    }
  }

  std::string BodyText(CURLcode result) {
    if (result != CURLE_OK) {
      lastFailure = FailureOf(handle, result, bodyOverCap);
      return {};
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
      lastFailure = {.kind = FetchFailureKind::HttpStatus, .httpStatus = status};
      return {};
    }
    if (body.empty()) lastFailure = {.kind = FetchFailureKind::NoBody, .httpStatus = status};
    return DecodeUtf8(body);
  }

  // Hands a finished transfer to its completion, once the fetcher is ready for the next
  // request: the completion may start one, or throw.
  void CollectFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE || message->easy_handle != handle) continue;
      const CURLcode result = message->data.result;
      curl_multi_remove_handle(multi, handle);
      inFlight = false;
      LimitCookieStore();
      std::string text = BodyText(result);
      Completion finished = std::exchange(done, nullptr);
      finished(std::move(text));
      return;
    }
  }
};

TelemetryFetcher::TelemetryFetcher(FetchWakeups* wakeups) : impl_(std::make_unique<Impl>()) {
  InitCurlOnce();
  Impl& impl = *impl_;
  impl.wakeups = wakeups;
  impl.multi = curl_multi_init();
  impl.handle = curl_easy_init();
  impl.headers = curl_slist_append(nullptr, kAccept);
  if (impl.multi == nullptr || impl.handle == nullptr || impl.headers == nullptr) {
    curl_slist_free_all(impl.headers);
    curl_easy_cleanup(impl.handle);
    curl_multi_cleanup(impl.multi);
    throw std::runtime_error("libcurl could not create an HTTP client");
  }
  if (wakeups != nullptr) {
    curl_multi_setopt(impl.multi, CURLMOPT_SOCKETFUNCTION, &Impl::OnSocket);
    curl_multi_setopt(impl.multi, CURLMOPT_SOCKETDATA, impl_.get());
    curl_multi_setopt(impl.multi, CURLMOPT_TIMERFUNCTION, &Impl::OnTimer);
    curl_multi_setopt(impl.multi, CURLMOPT_TIMERDATA, impl_.get());
  }
  CURL* h = impl.handle;
  curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, impl.headers);
  curl_easy_setopt(h, CURLOPT_USERAGENT, kUserAgent);
  // An empty file name switches the in-memory cookie engine on for the handle's life.
  curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  // The address is whatever the user typed: only web requests may come of it.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, kConnectLimitMs);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, kRequestLimitMs);
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700  // 7.87.0
  // A name look-up still running when a transfer ends (its time limit, Stop, closing) is left
  // to finish on its own thread rather than waited for on this one: a name that takes
  // seconds to fail (a switched-off PC, an mDNS or NetBIOS name) must not freeze the window.
  curl_easy_setopt(h, CURLOPT_QUICK_EXIT, 1L);
#endif
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Impl::Receive);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, impl_.get());
}

TelemetryFetcher::~TelemetryFetcher() {
  Abandon();
  curl_easy_cleanup(impl_->handle);
  // Closes the kept connection; the wakeups hear of it.
  curl_multi_cleanup(impl_->multi);
  curl_slist_free_all(impl_->headers);
}

void TelemetryFetcher::Start(const std::string& url, Completion done) {
  Impl& impl = *impl_;
  Abandon();
  impl.body.clear();
  impl.bodyOverCap = false;
  impl.lastFailure = {};
  impl.done = std::move(done);
  curl_easy_setopt(impl.handle, CURLOPT_URL, url.c_str());
  impl.inFlight = true;
  if (curl_multi_add_handle(impl.multi, impl.handle) != CURLM_OK) {
    impl.inFlight = false;
    impl.done = nullptr;
    throw std::runtime_error("libcurl could not start a request");
  }
}

bool TelemetryFetcher::InFlight() const {
  return impl_->inFlight;
}

void TelemetryFetcher::Abandon() {
  Impl& impl = *impl_;
  if (!impl.inFlight) return;
  impl.inFlight = false;
  impl.done = nullptr;
  curl_multi_remove_handle(impl.multi, impl.handle);
}

void TelemetryFetcher::OnSocketReady(std::intptr_t socket, bool readable, bool writable) {
  const int events = (readable ? CURL_CSELECT_IN : 0) | (writable ? CURL_CSELECT_OUT : 0);
  int running = 0;
  curl_multi_socket_action(impl_->multi, static_cast<curl_socket_t>(socket), events, &running);
  impl_->CollectFinished();
}

void TelemetryFetcher::OnTimeout() {
  int running = 0;
  curl_multi_socket_action(impl_->multi, CURL_SOCKET_TIMEOUT, 0, &running);
  impl_->CollectFinished();
}

std::string TelemetryFetcher::FetchTelemetry(const std::string& url) {
  if (impl_->wakeups != nullptr) {
    throw std::logic_error("a fetcher driven by an event loop cannot wait by itself");
  }
  std::string text;
  bool finished = false;
  Start(url, [&](std::string body) {
    text = std::move(body);
    finished = true;
  });
  // The same transfer as under an event loop; libcurl's own poll stands in for the loop.
  while (true) {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    impl_->CollectFinished();
    if (finished) return text;
    curl_multi_poll(impl_->multi, nullptr, 0, kLongestWaitMs, nullptr);
  }
}

const FetchFailure& TelemetryFetcher::LastFailure() const {
  return impl_->lastFailure;
}

TelemetryFetcher::CookieStoreSize TelemetryFetcher::StoredCookies() const {
  return impl_->StoredCookies();
}

}  // namespace dashwatch::telemetry
