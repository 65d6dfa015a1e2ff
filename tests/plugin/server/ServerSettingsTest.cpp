// dashwatch-telemetry.ini as users write it, and the address and origin texts it holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "server/AllowedOrigin.h"
#include "server/IpAddress.h"
#include "server/ServerSettings.h"

namespace dashwatch::plugin {
namespace {

struct SettingsCase {
  const char* what;
  std::string text;
  ServerSettings expected;
  std::vector<std::string> warnings;  // each expected warning contains its text
};

ServerSettings Settings(std::string address, std::uint16_t port, std::string origin = "") {
  return {std::move(address), port, std::move(origin)};
}

const ServerSettings kDefaults;

class EachSettingsFile : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(EachSettingsFile, ReadsTheValuesAndWarnsOfEachThatDoesNotRead) {
  const SettingsCase& c = GetParam();
  std::vector<std::string> warnings;
  EXPECT_EQ(ReadServerSettings(c.text, warnings), c.expected) << c.what;
  ASSERT_EQ(warnings.size(), c.warnings.size())
      << c.what << ": " << ::testing::PrintToString(warnings);
  for (std::size_t i = 0; i < warnings.size(); ++i) {
    EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << c.what << ": " << warnings[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, EachSettingsFile,
    ::testing::Values(
        SettingsCase{"empty", "", kDefaults, {}},
        SettingsCase{
            "all three",
            "[Server]\nAddress=0.0.0.0\nPort=25556\nAllowOrigin=http://192.168.1.20:8080\n",
            Settings("0.0.0.0", 25556, "http://192.168.1.20:8080"),
            {}},
        SettingsCase{"BOM, CRLF, blanks, comments, any case",
                     "\xEF\xBB\xBF; made by hand\r\n# another comment\r\n  [ server ]  \r\n"
                     "  address =  ::1  \r\nPORT\t=\t8080 ; the old one was taken\r\n"
                     "allowOrigin = HTTP://Dash.Example # my overlay\r\n",
                     Settings("::1", 8080, "http://dash.example"),
                     {}},
        SettingsCase{"lone CR line ends",
                     "[Server]\rPort=1234\rAddress=localhost\r",
                     Settings("localhost", 1234),
                     {}},
        SettingsCase{
            "no line end at the end", "[Server]\nPort=65535", Settings("127.0.0.1", 65535), {}},
        SettingsCase{"other sections are not ours",
                     "[Other]\nPort=1\nAddress=nonsense\n[Server]\nPort=2\n[More]\nPort=3\n",
                     Settings("127.0.0.1", 2),
                     {}},
        SettingsCase{"a setting before any section is told, not taken",
                     "Port=1\n[Server]\n",
                     kDefaults,
                     {"line 1: \"Port=1\" comes before any section"}},
        SettingsCase{"a comment after the section header",
                     "[Server] ; the dashboard's\nPort=2\n",
                     Settings("127.0.0.1", 2),
                     {}},
        SettingsCase{"a UTF-16 file is told, and the defaults used",
                     std::string("\xFF\xFE[\0S\0", 6),
                     kDefaults,
                     {"UTF-16"}},
        SettingsCase{"a port that is no number",
                     "[Server]\nPort=abc\n",
                     kDefaults,
                     {"dashwatch-telemetry.ini, line 2: Port \"abc\" is not a port number"}},
        SettingsCase{
            "a port beyond 65535", "[Server]\nPort=70000\n", kDefaults, {"line 2: Port \"70000\""}},
        SettingsCase{"port 0", "[Server]\nPort=0\n", kDefaults, {"line 2: Port \"0\""}},
        SettingsCase{"a negative port", "[Server]\nPort=-1\n", kDefaults, {"line 2"}},
        SettingsCase{"a port with more after it", "[Server]\nPort=80x\n", kDefaults, {"line 2"}},
        SettingsCase{"an empty port", "[Server]\nPort=\n", kDefaults, {"line 2"}},
        SettingsCase{"a bad value after a good one keeps the default",
                     "[Server]\nPort=8080\nPort=abc\n",
                     kDefaults,
                     {"line 3"}},
        SettingsCase{"a host name",
                     "[Server]\r\n\r\nAddress=my-pc.local\r\n",
                     kDefaults,
                     {"line 3: Address \"my-pc.local\" is not an IPv4 or IPv6 address"}},
        SettingsCase{"an IPv4 address with a leading zero",
                     "[Server]\nAddress=127.0.0.01\n",
                     kDefaults,
                     {"line 2"}},
        SettingsCase{
            "an address with a port", "[Server]\nAddress=127.0.0.1:80\n", kDefaults, {"line 2"}},
        SettingsCase{"an origin with a path",
                     "[Server]\nAllowOrigin=http://a.example/skin\n",
                     kDefaults,
                     {"line 2: AllowOrigin \"http://a.example/skin\""}},
        SettingsCase{"an origin copied from the address bar, with its slash",
                     "[Server]\nAllowOrigin=http://a.example/\n",
                     Settings("127.0.0.1", 25555, "http://a.example"),
                     {}},
        SettingsCase{"an origin of star and null",
                     "[Server]\nAllowOrigin=*\n",
                     Settings("127.0.0.1", 25555, "*"),
                     {}},
        SettingsCase{"an empty origin", "[Server]\nAllowOrigin=\n", kDefaults, {}},
        SettingsCase{"an unknown key",
                     "[Server]\nAdress=1.2.3.4\n",
                     kDefaults,
                     {"line 2: the setting \"Adress\" is not known"}},
        SettingsCase{"a line that is no setting",
                     "[Server]\nPort 8080\n",
                     kDefaults,
                     {"line 2: \"Port 8080\" is not a setting"}},
        SettingsCase{"a broken section header",
                     "[Server\nPort=8080\n",
                     kDefaults,
                     {"line 1", "line 2: \"Port=8080\" comes before any section"}},
        SettingsCase{"control bytes and broken UTF-8 are not quoted",
                     "[Server]\nPort=\x01\xC3\n",
                     kDefaults,
                     {"Port \"??\""}},
        SettingsCase{"a long value is quoted short",
                     "[Server]\nAddress=" + std::string(500, 'a') + "\n",
                     kDefaults,
                     {"aaaaaaaaaa...\""}}));

TEST(SettingsFile, NoFileIsTheDefaultsWithoutAWarning) {
  std::vector<std::string> warnings;
  const auto path = std::filesystem::temp_directory_path() / "dashwatch-no-such-folder" / "x.ini";
  EXPECT_EQ(ReadServerSettingsFile(path, warnings), kDefaults);
  EXPECT_TRUE(warnings.empty());
}

class SettingsFileOnDisk : public ::testing::Test {
 protected:
  void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  void TearDown() override { std::filesystem::remove(path_); }

  // A name of its own, as other runs of the tests may run at the same time.
  const std::filesystem::path path_ =
      std::filesystem::temp_directory_path() /
      ("dashwatch-telemetry-" + std::to_string(std::random_device()()) + ".ini");
};

TEST_F(SettingsFileOnDisk, IsRead) {
  Write("[Server]\r\nPort=8081\r\n");
  std::vector<std::string> warnings;
  EXPECT_EQ(ReadServerSettingsFile(path_, warnings), Settings("127.0.0.1", 8081));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsFileOnDisk, OneOver64KiBIsNotReadButSaidSo) {
  Write("[Server]\nPort=8081\n" + std::string(kMaxServerSettingsFileSize, ';'));
  std::vector<std::string> warnings;
  EXPECT_EQ(ReadServerSettingsFile(path_, warnings), kDefaults);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("larger than 64 KiB"), std::string::npos) << warnings[0];
}

TEST_F(SettingsFileOnDisk, AFolderInItsPlaceIsSaidSo) {
  std::filesystem::create_directory(path_);
  std::vector<std::string> warnings;
  EXPECT_EQ(ReadServerSettingsFile(path_, warnings), kDefaults);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST(IpAddresses, ReadOnlyLiteralsAndLocalhost) {
  struct Case {
    const char* text;
    bool valid;
    bool loopback;
  };
  for (const Case& c : std::vector<Case>{{"127.0.0.1", true, true},
                                         {"127.255.0.9", true, true},
                                         {"0.0.0.0", true, false},
                                         {"192.168.1.20", true, false},
                                         {"localhost", true, true},
                                         {"LOCALHOST", true, true},
                                         {"::1", true, true},
                                         {"[::1]", true, true},
                                         {"::", true, false},
                                         {"::ffff:127.0.0.1", true, true},
                                         {"fe80::1:2", true, false},
                                         {"1:2:3:4:5:6:7:8", true, false},
                                         {"1:2:3:4:5:6:1.2.3.4", true, false},
                                         {"1::", true, false},
                                         {"0:0:0:0:0:0:0:1", true, true},
                                         {"", false, false},
                                         {"256.0.0.1", false, false},
                                         {"1.2.3", false, false},
                                         {"1.2.3.4.5", false, false},
                                         {"01.2.3.4", false, false},
                                         {"1.2.3.4 ", false, false},
                                         {"1..2.3", false, false},
                                         {"::1%lo", false, false},
                                         {":::", false, false},
                                         {"1:::2", false, false},
                                         {"1::2::3", false, false},
                                         {"1:2:3:4:5:6:7:8:9", false, false},
                                         {"1:2:3:4:5:6:7::8", false, false},
                                         {"12345::", false, false},
                                         {"1:", false, false},
                                         {":1", false, false},
                                         {"[1.2.3.4]", false, false},
                                         {"[::1", false, false},
                                         {"1:2:3:4:5:6:7:1.2.3.4", false, false},
                                         {"example.com", false, false}}) {
    const auto address = ParseIpAddress(c.text);
    EXPECT_EQ(address.has_value(), c.valid) << c.text;
    if (address) {
      EXPECT_EQ(IsLoopback(*address), c.loopback) << c.text;
    }
  }
}

TEST(AllowedOrigins, TakeOriginsOnlyInLowerCase) {
  struct Case {
    const char* text;
    const char* normalized;  // null: refused
  };
  for (const Case& c : std::vector<Case>{{"*", "*"},
                                         {"null", "null"},
                                         {"http://localhost:8080", "http://localhost:8080"},
                                         {"HTTPS://Dash.Example", "https://dash.example"},
                                         {"http://[::1]:3000", "http://[::1]:3000"},
                                         {"chrome-extension://abcdef", "chrome-extension://abcdef"},
                                         {"http://a.example/", "http://a.example"},
                                         {"http://localhost:8080/", "http://localhost:8080"},
                                         {"http://a.example//", nullptr},
                                         {"http:///", nullptr},
                                         {"http://a.example/path", nullptr},
                                         {"http://a.example:0", nullptr},
                                         {"http://a.example:65536", nullptr},
                                         {"http://a.example:", nullptr},
                                         {"http://", nullptr},
                                         {"a.example", nullptr},
                                         {"http://a b", nullptr},
                                         {"http://a.example\r\nSet-Cookie: x", nullptr},
                                         {"1http://a", nullptr},
                                         {"**", nullptr}}) {
    const auto origin = NormalizeAllowedOrigin(c.text);
    if (c.normalized) {
      EXPECT_EQ(origin, c.normalized) << c.text;
    } else {
      EXPECT_FALSE(origin) << c.text;
    }
  }
}

}  // namespace
}  // namespace dashwatch::plugin
