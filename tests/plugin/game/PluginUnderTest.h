#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "FakeGame.h"
#include "LoadedLibrary.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::plugin::test {

// A copy of the built plugin in a fresh folder of its own, as in the game's plugins folder,
// with a settings file beside it if given. The folder's name is not ASCII, as a player's
// folder may not be.
class PluginFolder {
 public:
  explicit PluginFolder(const std::string& settings = {});
  ~PluginFolder();
  PluginFolder(const PluginFolder&) = delete;
  PluginFolder& operator=(const PluginFolder&) = delete;

  const std::filesystem::path& Library() const { return library_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path library_;
};

// The plugin loaded, with its two exports.
struct Plugin {
  explicit Plugin(const std::filesystem::path& file);
  bool Ready() const { return library.Loaded() && init != nullptr && shutdown != nullptr; }

  LoadedLibrary library;
  sdk::InitFunction init = nullptr;
  sdk::ShutdownFunction shutdown = nullptr;
};

// A settings file that serves on 127.0.0.1 at port.
std::string SettingsWithPort(std::uint16_t port);
// A port for the settings file: random, so that parallel tests rarely meet.
std::uint16_t SomePort();

// What the game does at shutdown: calls it, then removes whatever is still registered.
void ShutDown(Plugin& plugin, FakeGame& game);

// Frames of driving at speed (m/s) with a job to Köln, as the game sends them.
void Drive(const FakeGame& game, int frames, float speed = 10.0f);

}  // namespace dashwatch::plugin::test
