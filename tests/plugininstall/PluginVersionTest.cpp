/*
 * Checks version ordering and the search for a version in a plugin's bytes. Both work on strings
 * in memory, so no file is needed.
 */
#include "plugininstall/PluginVersion.h"

#include <gtest/gtest.h>

#include <string>

namespace dashwatch::plugininstall {
namespace {

struct VersionOrder {
  std::string left;
  std::string right;
  int order;
};

class CompareVersionsTest : public testing::TestWithParam<VersionOrder> {};

TEST_P(CompareVersionsTest, ComparesPartsAsWholeNumbers) {
  const VersionOrder& row = GetParam();
  // Only the sign of the result is checked, not its size. Swapping the sides must give the
  // opposite sign.
  const auto sign = [](int value) { return (value > 0) - (value < 0); };
  EXPECT_EQ(sign(CompareVersions(row.left, row.right)), row.order);
  EXPECT_EQ(sign(CompareVersions(row.right, row.left)), -row.order);
}

// Missing parts count as zero and leading zeros do not count, so 01.002.0 equals 1.2 and an empty
// version equals 0.0.
INSTANTIATE_TEST_SUITE_P(
    Table, CompareVersionsTest,
    testing::Values(VersionOrder{"1.2.0", "1.2.0", 0}, VersionOrder{"1.2", "1.2.0", 0},
                    VersionOrder{"01.002.0", "1.2", 0}, VersionOrder{"", "0.0", 0},
                    VersionOrder{"1.10.0", "1.9.9", 1}, VersionOrder{"2.0", "1.99.99", 1},
                    VersionOrder{"1.2.0.1", "1.2.0", 1}, VersionOrder{"0.9", "1.0", -1},
                    // A part longer than any integer type still compares.
                    VersionOrder{"123456789012345678901234567890.0", "9.0", 1},
                    VersionOrder{"1.123456789012345678901234567891",
                                 "1.123456789012345678901234567890", 1}));

TEST(FindMarkedVersionTest, ReadsDigitsAndDotsAfterTheMarker) {
  using namespace std::string_literals;
  // The s suffix keeps the null bytes; a plain literal would end at its first byte.
  EXPECT_EQ(FindMarkedVersion("\0\x7f junk DASHWATCH-TELEMETRY-PLUGIN-VERSION:1.2.0\0more"s),
            "1.2.0");
  EXPECT_EQ(FindMarkedVersion("DASHWATCH-TELEMETRY-PLUGIN-VERSION:10.0.3x"), "10.0.3");
  // A marker with nothing after it yields an empty version, while a marker cut short of its colon
  // is no marker and yields nothing.
  EXPECT_EQ(FindMarkedVersion("DASHWATCH-TELEMETRY-PLUGIN-VERSION:"), "");
  EXPECT_EQ(FindMarkedVersion("DASHWATCH-TELEMETRY-PLUGIN-VERSION"), std::nullopt);
  EXPECT_EQ(FindMarkedVersion("\x7f"
                              "ELF another plugin"),
            std::nullopt);
}

}  // namespace
}  // namespace dashwatch::plugininstall
