#include "PluginUnderTest.h"

#include <fstream>
#include <random>

namespace dashwatch::plugin::test {
namespace {

namespace fs = std::filesystem;

unsigned RandomNumber() {
  static std::mt19937 random{std::random_device{}()};
  return random();
}

std::u8string Utf8(const std::string& text) {
  return std::u8string(text.begin(), text.end());
}

}  // namespace

PluginFolder::PluginFolder(const std::string& settings) {
  static int made = 0;
  const std::u8string name = u8"dashwatch-plugin-テスト-Straße-" +
                             Utf8(std::to_string(RandomNumber()) + "-" + std::to_string(++made));
  folder_ = fs::temp_directory_path() / fs::path(name);
  fs::create_directories(folder_);
  library_ = folder_ / fs::path(DASHWATCH_PLUGIN_FILE).filename();
  fs::copy_file(DASHWATCH_PLUGIN_FILE, library_);
  if (!settings.empty()) {
    std::ofstream(folder_ / "dashwatch-telemetry.ini", std::ios::binary) << settings;
  }
}

PluginFolder::~PluginFolder() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

Plugin::Plugin(const fs::path& file) : library(file) {
  init = reinterpret_cast<sdk::InitFunction>(library.Function(sdk::kInitName));
  shutdown = reinterpret_cast<sdk::ShutdownFunction>(library.Function(sdk::kShutdownName));
}

std::string SettingsWithPort(std::uint16_t port) {
  return "[Server]\r\nAddress=127.0.0.1\r\nPort=" + std::to_string(port) + "\r\n";
}

// Below the ports Linux hands out for outgoing connections (32768 and up), where the closed
// connections of other programs linger.
std::uint16_t SomePort() {
  return static_cast<std::uint16_t>(20000 + RandomNumber() % 12000);
}

void ShutDown(Plugin& plugin, FakeGame& game) {
  plugin.shutdown();
  game.events.clear();
  game.channels.clear();
}

void Drive(const FakeGame& game, int frames, float speed) {
  std::string city = "Köln";
  game.SendConfiguration("job", {Attribute("destination.city", StringValue(city.c_str())),
                                 Attribute("delivery.time", U32Value(5000))});
  game.SendEvent(sdk::kStarted);
  const sdk::Value value = FloatValue(speed);
  for (int i = 0; i < frames; ++i) {
    const auto time = static_cast<std::uint64_t>(16667 * i);
    const sdk::FrameStart start{0, 0, time, time, 0};
    game.SendEvent(sdk::kFrameStart, &start);
    game.SendChannel("truck.speed", &value);
    game.SendFrameEnd();
  }
}

}  // namespace dashwatch::plugin::test
