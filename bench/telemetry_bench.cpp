// The poll cycle's cost beside a bare HTTP GET, against a loopback server serving a
// real-shaped telemetry document of about 4 KB:
//   BM_BareCurlGet        a plain libcurl GET on a kept handle (the floor for any fetch)
//   BM_PollCycle          one whole cycle: fetch, parse and both reads, through RunPollCycle
//   BM_ParseAndReads      the document parse and both reads alone
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "telemetry/PollCycle.h"
#include "telemetry/TelemetryDocument.h"
#include "telemetry/TruckReadouts.h"

// The simulator's scripted drive gives the document when the benchmark links it; otherwise a
// fixed document of the same shape stands in.
#if __has_include("ScriptedDrive.h")
#include "ScriptedDrive.h"
#define DASHWATCH_BENCH_SCRIPTED_DRIVE 1
#endif

namespace {

using namespace dashwatch::telemetry;

#ifndef DASHWATCH_BENCH_SCRIPTED_DRIVE
constexpr const char* kRealShapedDocument =
    R"({"game":{"connected":true,"gameName":"ETS2","paused":false,"time":"0001-01-08T21:09:00Z",)"
    R"("timeScale":19.0,"nextRestStopTime":"0001-01-01T10:52:00Z","version":"1.10",)"
    R"("telemetryPluginVersion":"4","maxTrailerCount":10},"truck":{"id":"scania.r",)"
    R"("make":"Scania","model":"R","speed":87.6543,"cruiseControlSpeed":80.0,)"
    R"("cruiseControlOn":true,"odometer":123456.78,"gear":11,"displayedGear":11,)"
    R"("forwardGears":12,"reverseGears":1,"shifterType":"arcade","engineRpm":1432.9,)"
    R"("engineRpmMax":2500.0,"fuel":432.6,"fuelCapacity":1400.0,"fuelAverageConsumption":0.4213,)"
    R"("fuelWarningFactor":0.15,"fuelWarningOn":false,"wearEngine":0.0123,)"
    R"("wearTransmission":0.0101,"wearCabin":0.0089,"wearChassis":0.0142,"wearWheels":0.0203,)"
    R"("userSteer":-0.0123,"userThrottle":0.6532,"userBrake":0.0,"userClutch":0.0,)"
    R"("gameSteer":-0.0119,"gameThrottle":0.6532,"gameBrake":0.0,"gameClutch":0.0,)"
    R"("shifterSlot":0,"engineOn":true,"electricOn":true,"wipersOn":false,"retarderBrake":0,)"
    R"("retarderStepCount":3,"parkBrakeOn":false,"motorBrakeOn":false,"brakeTemperature":48.25,)"
    R"("adblue":61.3,"adblueCapacity":80.0,"adblueAverageConsumption":0.02,)"
    R"("adblueWarningOn":false,"airPressure":121.5,"airPressureWarningOn":false,)"
    R"("airPressureWarningValue":65.0,"airPressureEmergencyOn":false,)"
    R"("airPressureEmergencyValue":35.0,"oilTemperature":89.4,"oilPressure":52.75,)"
    R"("oilPressureWarningOn":false,"oilPressureWarningValue":10.0,"waterTemperature":84.1,)"
    R"("waterTemperatureWarningOn":false,"waterTemperatureWarningValue":105.0,)"
    R"("batteryVoltage":27.9,"batteryVoltageWarningOn":false,"batteryVoltageWarningValue":22.0,)"
    R"("lightsDashboardValue":1.0,"lightsDashboardOn":true,"blinkerLeftActive":false,)"
    R"("blinkerRightActive":false,"blinkerLeftOn":false,"blinkerRightOn":false,)"
    R"("lightsParkingOn":true,"lightsBeamLowOn":true,"lightsBeamHighOn":false,)"
    R"("lightsAuxFrontOn":false,"lightsAuxRoofOn":false,"lightsBeaconOn":false,)"
    R"("lightsBrakeOn":false,"lightsReverseOn":false,"placement":{"x":-31234.5,"y":56.125,)"
    R"("z":-12345.25,"heading":0.2345,"pitch":-0.0012,"roll":0.0003},"acceleration":)"
    R"({"x":0.0123,"y":-0.0045,"z":0.3412},"head":{"x":-0.55,"y":1.62,"z":-0.9},)"
    R"("cabin":{"x":0.0,"y":1.38,"z":0.0},"hook":{"x":0.0,"y":1.05,"z":3.42},)"
    R"("wheelCount":6,"wheelSubstance":[1,1,1,1,1,1],)"
    R"("wheelSuspDeflection":[0.0123,0.0119,0.0204,0.0198,0.0211,0.0207],)"
    R"("wheelVelocity":[12.214,12.214,12.198,12.198,12.198,12.198],)"
    R"("wheelSteering":[-0.0123,-0.0119,0.0,0.0,0.0,0.0],)"
    R"("wheelRotation":[0.4512,0.4498,0.1287,0.1301,0.1287,0.1301],)"
    R"("wheelOnGround":[true,true,true,true,true,true],)"
    R"("wheelRadius":[0.5125,0.5125,0.5125,0.5125,0.5125,0.5125],)"
    R"("wheelPositions":[{"x":-1.02,"y":0.51,"z":-2.21},{"x":1.02,"y":0.51,"z":-2.21},)"
    R"({"x":-0.91,"y":0.51,"z":1.45},{"x":0.91,"y":0.51,"z":1.45},)"
    R"({"x":-0.91,"y":0.51,"z":2.81},{"x":0.91,"y":0.51,"z":2.81}],)"
    R"("licensePlate":"DW 4711","licensePlateCountry":"germany","differentialLockOn":false,)"
    R"("liftAxleOn":false,"liftAxleIndicatorOn":false,"hazardWarningOn":false},)"
    R"("trailer":{"attached":true,"id":"scs.box","name":"Box trailer","mass":14200.0,)"
    R"("wear":0.0312,"placement":{"x":-31241.9,"y":56.1,"z":-12339.8,"heading":0.2351,)"
    R"("pitch":-0.0011,"roll":0.0002},"wheelCount":6,)"
    R"("wheelSuspDeflection":[0.0311,0.0309,0.0322,0.0318,0.0301,0.0299],)"
    R"("wheelVelocity":[11.987,11.987,11.987,11.987,11.987,11.987],)"
    R"("wheelRotation":[0.7712,0.7698,0.7712,0.7698,0.7712,0.7698],)"
    R"("wheelOnGround":[true,true,true,true,true,true],"cargoDamage":0.0042},"job":{"income":9876,)"
    R"("deadlineTime":"0001-01-09T14:30:00Z","remainingTime":"0001-01-01T17:21:00Z",)"
    R"("sourceCity":"Berlin","sourceCompany":"Tradeaux","destinationCity":"Praha",)"
    R"("destinationCompany":"Kaarfor","jobMarket":"freight_market","cargo":"Machinery",)"
    R"("cargoId":"machinery","cargoMass":14200.0,"cargoDamage":0.0042,"isSpecial":false,)"
    R"("plannedDistanceKm":512},"navigation":{"estimatedTime":"0001-01-01T04:12:00Z",)"
    R"("estimatedDistance":318745,"speedLimit":90.0}})";
#endif

std::string BenchDocument() {
#ifdef DASHWATCH_BENCH_SCRIPTED_DRIVE
  return dashwatch::sim::ScriptedDocument(95.0);
#else
  return kRealShapedDocument;
#endif
}

class NoReadouts : public ReadoutSink {
 public:
  void Show(Readout, const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

class NoCueSteps : public CueSteps {
 public:
  void UpdateGradient(int speedValue) override { benchmark::DoNotOptimize(speedValue); }
  void CheckLimitChange(int limitValue) override { benchmark::DoNotOptimize(limitValue); }
  void CheckOverSpeed() override {}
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

void BM_PollCycle(benchmark::State& state) {
  const std::string port = Server().Port();
  TelemetryFetcher fetcher;
  NoReadouts view;
  Placement placement;
  NoCueSteps cueSteps;
  for (auto _ : state) {
    RunPollCycle("http://127.0.0.1", port, fetcher, view, placement, cueSteps);
  }
  if (!fetcher.LastFailure().empty()) state.SkipWithError(fetcher.LastFailure().c_str());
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
  }
  state.SetLabel(std::to_string(body.size()) + " byte document");
}

BENCHMARK(BM_BareCurlGet)->UseRealTime();
BENCHMARK(BM_PollCycle)->UseRealTime();
BENCHMARK(BM_ParseAndReads);

}  // namespace
