#include "plugininstall/PluginFile.h"

#include <gtest/gtest.h>

#include <string>

namespace dashwatch::plugininstall {
namespace {

// The Windows plugin that the Linux build carries for the Windows game under Proton is a
// Windows library ("MZ" first) that carries its marker once, with the version of the Linux one.
TEST(CarriedWindowsPluginTest, IsAWindowsLibraryMarkedAsTheLinuxPlugin) {
  const PluginFileReading reading = ReadPluginFile(DASHWATCH_WINDOWS_PLUGIN_PATH);
  ASSERT_EQ(reading.kind, PluginFileReading::Kind::Ours);
  EXPECT_EQ(reading.bytes.substr(0, 2), "MZ");
  EXPECT_EQ(reading.version, DASHWATCH_PROJECT_VERSION);
  EXPECT_EQ(MarkedVersionOf(DASHWATCH_PLUGIN_PATH), reading.version);
  const std::string marker = "DASHWATCH-TELEMETRY-PLUGIN-VERSION:";
  const size_t first = reading.bytes.find(marker);
  EXPECT_EQ(reading.bytes.find(marker, first + 1), std::string::npos);
}

}  // namespace
}  // namespace dashwatch::plugininstall
