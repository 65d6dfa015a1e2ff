// Arbitrary bytes never crash the reader, and whatever it accepts survives writing and
// reading again unchanged. Deterministic: fixed seeds, so a failure repeats.

#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <QString>

#include "settings/IniContent.h"
#include "settings/IniFileReader.h"
#include "settings/SettingsEntries.h"
#include "settings/SettingsFile.h"
#include "settings/Utf8Validation.h"

namespace dashwatch::settings {
namespace {

constexpr int kRounds = 20000;
const std::filesystem::path kName = "fuzz.ini";

const std::string kValidFile =
    "\xEF\xBB\xBF[IniFile]\r\nRevision=1\r\n\r\n[Window]\r\nLeft=-10\r\nTop=0x20\r\n\r\n"
    "[Option]\r\nAdress = http://ダッシュ.example/?a=b\r\n; note\r\nPort=25555\rSEVolume=$7f\n"
    "SpeedOver=no\r\n[option]\r\nflag\r\n";

// Bytes drawn mostly from those that mean something to the reader, and from UTF-8 leads.
char RandomByte(std::mt19937& random) {
  static constexpr char kTelling[] = "[]=; \t\r\n\xEF\xBB\xBF\xC0\xE3\xED\xF4\x80x$-+0aZ";
  std::uniform_int_distribution<int> pick(0, 3);
  if (pick(random) == 0)
    return static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
  return kTelling[std::uniform_int_distribution<std::size_t>(0, sizeof kTelling - 2)(random)];
}

std::string RandomBytes(std::mt19937& random) {
  std::string bytes(std::uniform_int_distribution<std::size_t>(0, 120)(random), '\0');
  for (char& b : bytes) b = RandomByte(random);
  return bytes;
}

// A few byte flips, insertions and deletions of a valid file.
std::string Mutated(std::mt19937& random) {
  std::string bytes = kValidFile;
  const int mutations = std::uniform_int_distribution<int>(1, 4)(random);
  for (int i = 0; i < mutations && !bytes.empty(); ++i) {
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
      case 0:
        bytes[at] = RandomByte(random);
        break;
      case 1:
        bytes.insert(at, 1, RandomByte(random));
        break;
      default:
        bytes.erase(at, 1);
        break;
    }
  }
  return bytes;
}

// Reads the bytes; where they are accepted, writes and reads them again and expects the
// same content, the same bytes and the same values.
void CheckReadWriteRead(const std::string& bytes) {
  SCOPED_TRACE(::testing::PrintToString(bytes));
  // Qt's own strict decoder agrees on which bytes are UTF-8 (minus the byte-order mark).
  const std::string_view text =
      std::string_view(bytes).substr(bytes.starts_with(kUtf8ByteOrderMark) ? 3 : 0);
  const QByteArray qtText(text.data(), static_cast<qsizetype>(text.size()));
  EXPECT_EQ(!FindInvalidUtf8(text).has_value(), QString::fromUtf8(qtText).toUtf8() == qtText);

  IniContent first;
  try {
    first = DecodeIniBytes(bytes, kName);
  } catch (const SettingsError&) {
    EXPECT_TRUE(FindInvalidUtf8(text).has_value());
    return;
  }
  const std::string written = first.ToFileBytes();
  const IniContent second = DecodeIniBytes(written, kName);
  EXPECT_EQ(second, first);
  EXPECT_EQ(second.ToFileBytes(), written);
  EXPECT_EQ(ReadSettingsValues(second), ReadSettingsValues(first));
}

TEST(IniFuzz, RandomBytes) {
  std::mt19937 random(20261215);
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    CheckReadWriteRead(RandomBytes(random));
  }
}

TEST(IniFuzz, MutationsOfAValidFile) {
  std::mt19937 random(4242);
  CheckReadWriteRead(kValidFile);
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    CheckReadWriteRead(Mutated(random));
  }
}

}  // namespace
}  // namespace dashwatch::settings
