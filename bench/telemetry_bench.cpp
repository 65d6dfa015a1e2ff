// The poll cycle's cost beside a bare HTTP GET, against a loopback server serving a
// real-shaped telemetry document of about 4 KB:
//   BM_BareCurlGet        a plain libcurl GET on a kept handle (the floor for any fetch)
//   BM_Fetch              the dashboard's fetch alone: the same transfer on libcurl's multi
//                         interface, with the client's settings and the UTF-8 check
//   BM_PollCycle          one whole cycle: fetch, parse and the reads, through RunPollCycle
//   BM_ParseAndReads      the document parse and the reads alone: the truck's and the
//                         navigation's readouts and the co-driver's trip
// A cycle costs about BM_Fetch + BM_ParseAndReads; BM_Fetch - BM_BareCurlGet is what the
// client's settings and the multi interface add.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "telemetry/FetchFailureText.h"
#include "telemetry/PollCycle.h"
#include "telemetry/TelemetryDocument.h"
#include "telemetry/TripReader.h"
#include "telemetry/TruckReadouts.h"

#include "ScriptedDrive.h"

namespace {

using namespace dashwatch::telemetry;

// A moment of the simulator's scripted drive: about 3 KB shaped like the real server's answer.
std::string BenchDocument() {
  return dashwatch::sim::ScriptedDocument(95.0);
}

class NoReadouts : public ReadoutSink {
 public:
  void Show(Readout, const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

// One server for the whole run, keeping each connection open as the real server does.
class BenchServer {
 public:
  BenchServer() : document_(BenchDocument()) {
    server_.Get("/api/ets2/telemetry", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(document_, "application/json");
    });
    server_.set_keep_alive_max_count(1000000);
    // Without it the server's separate header and body writes meet delayed ACKs (~40 ms).
    server_.set_tcp_nodelay(true);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no loopback port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~BenchServer() {
    server_.stop();
    thread_.join();
  }
  std::string Port() const { return std::to_string(port_); }
  const std::string& Document() const { return document_; }

 private:
  std::string document_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

BenchServer& Server() {
  static BenchServer server;
  return server;
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

void BM_BareCurlGet(benchmark::State& state) {
  const std::string url = BuildTelemetryUrl("http://127.0.0.1", Server().Port());
  curl_global_init(CURL_GLOBAL_DEFAULT);
  CURL* handle = curl_easy_init();
  std::string body;
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
  for (auto _ : state) {
    body.clear();
    if (curl_easy_perform(handle) != CURLE_OK) state.SkipWithError("GET failed");
    benchmark::DoNotOptimize(body.data());
  }
  curl_easy_cleanup(handle);
  state.SetLabel(std::to_string(Server().Document().size()) + " byte document");
}

void SkipIfTheLastFetchFailed(benchmark::State& state, const TelemetryFetcher& fetcher) {
  const FetchFailure& failure = fetcher.LastFailure();
  if (failure.kind != FetchFailureKind::None) {
    state.SkipWithError(DescribeFetchFailure(failure).c_str());
  }
}

void BM_Fetch(benchmark::State& state) {
  const std::string url = BuildTelemetryUrl("http://127.0.0.1", Server().Port());
  TelemetryFetcher fetcher;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fetcher.FetchTelemetry(url).data());
  }
  SkipIfTheLastFetchFailed(state, fetcher);
}

void BM_PollCycle(benchmark::State& state) {
  const std::string port = Server().Port();
  TelemetryFetcher fetcher;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunPollCycle("http://127.0.0.1", port, fetcher));
  }
  SkipIfTheLastFetchFailed(state, fetcher);
}

void BM_ParseAndReads(benchmark::State& state) {
  const std::string& body = Server().Document();
  NoReadouts view;
  Placement placement;
  if (!TelemetryDocument::Parse(body)) state.SkipWithError("the document does not parse");
  for (auto _ : state) {
    auto document = TelemetryDocument::Parse(body);
    if (!document) break;
    benchmark::DoNotOptimize(ReadTruck(*document, view, placement));
    benchmark::DoNotOptimize(ReadNavigation(*document, view));
    const TripReadings trip = ReadTrip(*document);
    benchmark::DoNotOptimize(&trip);
  }
  state.SetLabel(std::to_string(body.size()) + " byte document");
}

BENCHMARK(BM_BareCurlGet)->UseRealTime();
BENCHMARK(BM_Fetch)->UseRealTime();
BENCHMARK(BM_PollCycle)->UseRealTime();
BENCHMARK(BM_ParseAndReads);

}  // namespace
