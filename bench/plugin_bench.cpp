// The game plugin as the game meets it, measured on whole processes: dashwatch-gamehost
// loads the built dashwatch-telemetry and drives it at 60 frames a second, while loopback
// clients poll it with keep-alive as fast as they can.
//   BM_FrameCost/clients:N    the plugin's time on the game's thread per frame (median,
//                             p99, max over 15 s of frames, as the stand-in measures it)
//                             with no client and with 24 clients hammering
//   BM_DocumentsOnOneCore     documents served per second with the whole stand-in (the
//                             game's thread and the plugin's server) on one core
//   BM_ResidentMemory         the stand-in's resident memory with the plugin serving 24
//                             clients, beside the same stand-in with a plugin that does
//                             nothing (the difference is the plugin's)
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "RawPort.h"

namespace {

namespace fs = std::filesystem;
using dashwatch::tools_test::ChildProcess;
using namespace std::chrono_literals;

constexpr const char* kPath = "/api/ets2/telemetry";

// A folder with a copy of the plugin and its settings file naming a free loopback port.
struct PluginFolder {
  explicit PluginFolder(const char* plugin) {
    folder = fs::temp_directory_path() / ("dashwatch-plugin-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    library = folder / fs::path(plugin).filename();
    fs::copy_file(plugin, library, fs::copy_options::overwrite_existing);
    port = std::stoi(dashwatch::testsupport::RawPort(false).Port());
    std::ofstream(folder / "dashwatch-telemetry.ini") << "[Server]\nPort=" << port << "\n";
  }
  ~PluginFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  fs::path folder;
  fs::path library;
  int port = 0;
};

// Clients polling with keep-alive until stopped; counts the documents they got.
class Hammer {
 public:
  Hammer(int port, int clients) {
    for (int i = 0; i < clients; ++i) {
      threads_.emplace_back([this, port] {
        httplib::Client client("127.0.0.1", port);
        client.set_keep_alive(true);
        client.set_connection_timeout(1);
        while (!stop_) {
          const auto answer = client.Get(kPath);
          if (answer && answer->status == 200) {
            ++documents_;
          } else {
            std::this_thread::sleep_for(1ms);  // not up yet, or gone
          }
        }
      });
    }
  }
  ~Hammer() { Stop(); }
  void Stop() {
    stop_ = true;
    for (auto& t : threads_) {
      if (t.joinable()) t.join();
    }
  }
  long Documents() const { return documents_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<long> documents_{0};
  std::vector<std::thread> threads_;
};

bool WaitForReady(ChildProcess& host) {
  for (int i = 0; i < 200; ++i) {
    const auto line = host.ReadLine(100ms);
    if (line && *line == "ready") return true;
  }
  return false;
}

// "timing frames=900 median_us=1.2 p99_us=3.4 max_us=20.1" → the value of one key.
double TimingValue(const std::string& output, const std::string& key) {
  const auto line = output.rfind("timing ");
  if (line == std::string::npos) return -1.0;
  const auto at = output.find(key + "=", line);
  if (at == std::string::npos) return -1.0;
  return std::stod(output.substr(at + key.size() + 1));
}

long ResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void BM_FrameCost(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  for (auto _ : state) {
    PluginFolder plugin(DASHWATCH_PLUGIN_PATH);
    ChildProcess host(DASHWATCH_GAMEHOST_PATH,
                      {plugin.library.string(), "--frames", "900", "--timing"});
    if (!WaitForReady(host)) {
      state.SkipWithError("the stand-in for the game did not start");
      return;
    }
    Hammer hammer(plugin.port, clients);
    host.Wait(60s);
    hammer.Stop();
    const std::string& out = host.Stdout();
    state.counters["median_us"] = TimingValue(out, "median_us");
    state.counters["p99_us"] = TimingValue(out, "p99_us");
    state.counters["max_us"] = TimingValue(out, "max_us");
    state.counters["documents"] = static_cast<double>(hammer.Documents());
  }
}
BENCHMARK(BM_FrameCost)
    ->ArgName("clients")
    ->Arg(0)
    ->Arg(24)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_DocumentsOnOneCore(benchmark::State& state) {
  for (auto _ : state) {
    PluginFolder plugin(DASHWATCH_PLUGIN_PATH);
    // The whole stand-in on the first core; the clients run anywhere else.
    ChildProcess host("/usr/bin/taskset", {"-c", "0", DASHWATCH_GAMEHOST_PATH,
                                           plugin.library.string(), "--frames", "600"});
    if (!WaitForReady(host)) {
      state.SkipWithError("the stand-in for the game did not start");
      return;
    }
    Hammer hammer(plugin.port, 8);
    std::this_thread::sleep_for(1s);
    const long before = hammer.Documents();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(5s);
    const long served = hammer.Documents() - before;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    hammer.Stop();
    host.Wait(30s);
    state.counters["documents_per_s"] = served / seconds;
  }
}
BENCHMARK(BM_DocumentsOnOneCore)->Iterations(1)->Unit(benchmark::kSecond);

long HostResidentKilobytes(const char* pluginPath, int clients) {
  PluginFolder plugin(pluginPath);
  ChildProcess host(DASHWATCH_GAMEHOST_PATH, {plugin.library.string(), "--frames", "300"});
  if (!WaitForReady(host)) return -1;
  Hammer hammer(plugin.port, clients);
  std::this_thread::sleep_for(3s);
  const long kilobytes = ResidentKilobytes(host.Pid());
  hammer.Stop();
  host.Wait(30s);
  return kilobytes;
}

void BM_ResidentMemory(benchmark::State& state) {
  for (auto _ : state) {
    const long withPlugin = HostResidentKilobytes(DASHWATCH_PLUGIN_PATH, 24);
    const long withNothing = HostResidentKilobytes(DASHWATCH_IDLE_PLUGIN_PATH, 0);
    state.counters["host_with_plugin_kB"] = static_cast<double>(withPlugin);
    state.counters["host_with_idle_plugin_kB"] = static_cast<double>(withNothing);
    state.counters["plugin_kB"] = static_cast<double>(withPlugin - withNothing);
  }
}
BENCHMARK(BM_ResidentMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
