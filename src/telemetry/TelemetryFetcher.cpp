#include "TelemetryFetcher.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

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

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw std::runtime_error("libcurl could not be initialised");
    }
  });
}

std::string DescribeFailure(CURLcode code, bool bodyOverCap) {
  if (bodyOverCap || code == CURLE_FILESIZE_EXCEEDED) return "body over 4 MiB";
  switch (code) {
    case CURLE_COULDNT_CONNECT:
      return "connection refused";
    case CURLE_OPERATION_TIMEDOUT:
      return "timed out";
    case CURLE_COULDNT_RESOLVE_HOST:
      return "host not found";
    case CURLE_URL_MALFORMAT:
      return "malformed URL";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "unsupported protocol";
    case CURLE_GOT_NOTHING:
      return "empty reply";
    default:
      return curl_easy_strerror(code);
  }
}

}  // namespace

std::string BuildTelemetryUrl(const std::string& address, const std::string& port) {
  return address + ":" + port + kTelemetryPath;
}

struct TelemetryFetcher::Impl {
  CURL* handle = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  bool bodyOverCap = false;
  std::string lastFailure;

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
};

TelemetryFetcher::TelemetryFetcher() : impl_(std::make_unique<Impl>()) {
  InitCurlOnce();
  impl_->handle = curl_easy_init();
  impl_->headers = curl_slist_append(nullptr, kAccept);
  if (impl_->handle == nullptr || impl_->headers == nullptr) {
    curl_slist_free_all(impl_->headers);
    curl_easy_cleanup(impl_->handle);
    throw std::runtime_error("libcurl could not create an HTTP client");
  }
  CURL* h = impl_->handle;
  curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, impl_->headers);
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
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Impl::Receive);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, impl_.get());
}

TelemetryFetcher::~TelemetryFetcher() {
  curl_easy_cleanup(impl_->handle);
  curl_slist_free_all(impl_->headers);
}

std::string TelemetryFetcher::FetchTelemetry(const std::string& url) {
  Impl& impl = *impl_;
  impl.body.clear();
  impl.bodyOverCap = false;
  impl.lastFailure.clear();
  curl_easy_setopt(impl.handle, CURLOPT_URL, url.c_str());
  const CURLcode result = curl_easy_perform(impl.handle);
  std::string body = std::move(impl.body);
  impl.body = std::string();
  if (result != CURLE_OK) {
    impl.lastFailure = DescribeFailure(result, impl.bodyOverCap);
    return {};
  }
  long status = 0;
  curl_easy_getinfo(impl.handle, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) {
    impl.lastFailure = "HTTP status " + std::to_string(status);
    return {};
  }
  if (body.empty()) impl.lastFailure = "no body (HTTP status " + std::to_string(status) + ")";
  return DecodeUtf8(std::move(body));
}

const std::string& TelemetryFetcher::LastFailure() const {
  return impl_->lastFailure;
}

}  // namespace dashwatch::telemetry
