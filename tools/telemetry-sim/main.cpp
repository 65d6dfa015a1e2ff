// dashwatch-sim: a stand-in for the ETS2/ATS telemetry server (see --help).
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ChaosAnswer.h"
#include "ChaosServer.h"
#include "DocumentSource.h"
#include "ListenProblem.h"
#include "ReplaySource.h"
#include "SimOptions.h"
#include "SimServer.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
}

constexpr int kExitCannotListen = 1;
constexpr int kExitUsage = 2;

std::unique_ptr<dashwatch::sim::ReplaySource> LoadReplay(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "dashwatch-sim: cannot read the replay file '" << path << "'\n";
    return nullptr;
  }
  auto documents = dashwatch::sim::ReplaySource::ReadDocuments(in);
  if (in.bad()) {
    std::cerr << "dashwatch-sim: reading the replay file '" << path << "' failed\n";
    return nullptr;
  }
  if (documents.empty()) {
    std::cerr << "dashwatch-sim: the replay file '" << path << "' holds no document\n";
    return nullptr;
  }
  return std::make_unique<dashwatch::sim::ReplaySource>(std::move(documents));
}

std::string UrlHost(const std::string& address) {
  // An IPv6 address goes in brackets in a URL.
  return address.find(':') != std::string::npos ? "[" + address + "]" : address;
}

// Serves on another thread and waits here for an interrupt, since the server cannot be
// stopped safely from inside a signal handler.
template <typename Server>
int ServeUntilInterrupted(Server& server) {
  std::atomic<bool> finished{false};
  bool served = true;
  std::thread serving([&] {
    served = server.Serve();
    finished = true;
  });
  while (!interrupted && !finished) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!finished) {
    while (!server.IsRunning() && !finished) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    server.Stop();
  }
  serving.join();
  return served ? 0 : kExitCannotListen;
}

template <typename Server>
int BindAndServe(Server& server, const dashwatch::sim::SimOptions& options) {
  const int port = server.Bind();
  if (port < 0) {
    std::cerr << "dashwatch-sim: cannot listen on " << options.address << " port " << options.port
              << ": " << dashwatch::sim::WhyCannotListen(options.address, options.port) << '\n';
    return kExitCannotListen;
  }
  std::cout << "dashwatch-sim listening on http://" << UrlHost(options.address) << ':' << port
            << "/api/ets2/telemetry" << std::endl;
  return ServeUntilInterrupted(server);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parsed = dashwatch::sim::ParseSimOptions(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "dashwatch-sim: " << parsed.error << "\nTry 'dashwatch-sim --help'.\n";
    return kExitUsage;
  }
  const dashwatch::sim::SimOptions& options = parsed.options;
  if (options.help) {
    std::cout << dashwatch::sim::SimHelpText();
    return 0;
  }

  std::unique_ptr<dashwatch::sim::ReplaySource> replay;
  if (!options.replayFile.empty()) {
    replay = LoadReplay(options.replayFile);
    if (!replay) {
      return kExitUsage;
    }
  }

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  if (options.chaosSeed) {
    dashwatch::sim::DocumentSource documents(std::move(replay), GameModeOf(options));
    dashwatch::sim::ChaosPicker picker(*options.chaosSeed, options.chaosHalting);
    dashwatch::sim::ChaosServer server(options.address, options.port, documents,
                                       [&picker] { return picker.Next(); });
    const int status = BindAndServe(server, options);
    if (status == 0) std::cout << "dashwatch-sim chaos answers: " << server.Summary() << std::endl;
    return status;
  }
  dashwatch::sim::SimServer server(options, std::move(replay));
  return BindAndServe(server, options);
}
