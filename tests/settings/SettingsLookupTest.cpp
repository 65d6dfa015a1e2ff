// How LoadSettingsFile reads each value from a file as a user or an editor may leave it.
// Each row is a file's text (without byte-order mark unless it says so) and the change it
// makes to the defaults; every other value must keep its default.

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "settings/SettingsFile.h"

namespace dashwatch::settings {

// Runs a table of settings texts through LoadSettingsFile, one test per row. The test body writes
// the row's text to a file, applies the row's change to a default-constructed SettingsValues, and
// compares that with the loaded result as a whole. The printers serve the failure output:
// GoogleTest finds them by argument-dependent lookup, so each has to stay in the namespace of the
// type it prints. A field added to SettingsValues needs adding to its printer too, or two values
// differing only there would print alike.
void PrintTo(const SettingsValues& v, std::ostream* os) {
  *os << "{Left=" << v.Left << " Top=" << v.Top << " Adress=\"" << v.Adress << "\" Port=\""
      << v.Port << "\" Bouyomichan=" << v.Bouyomichan << " BouyomichanPort=\"" << v.BouyomichanPort
      << "\" SEVolume=" << v.SEVolume << " SpeedOver=" << v.SpeedOver
      << " SEBufferSize=" << v.SEBufferSize << "}";
}

namespace {

struct LookupCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // ASCII letters, digits and underscores.
  const char* name;
  // Built from a plain literal, so a zero byte inside a row's text would cut it short there.
  std::string file;
  // Gets a SettingsValues already holding the defaults and sets just what the file should alter.
  // An empty body expects the defaults back, as for text that must be refused.
  std::function<void(SettingsValues&)> expectedChange;
};

// Without this GoogleTest would dump the row's raw bytes, pointers included, as the parameter's
// value.
void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.name;
}

// A refused number shows only because the default differs from what a laxer reader would return:
// 2MB must not become 2, nor 1e3 become 1. The sign applies to the magnitude before the range
// counts, so -0x80000000 gives -2147483648 while 0x80000000, which is 2147483648, falls back to
// the default. The minimum is spelled -2147483647 - 1 because 2147483648 does not fit a 32-bit int
// literal.
const LookupCase kLookupCases[] = {
    // Names, lines and kinds
    {"SmallLettersAndBlanksAroundEquals", "[option]\r\n   adress  =  http://192.168.1.20  \r\n",
     [](auto& v) { v.Adress = "http://192.168.1.20"; }},
    {"EmptyAdressIsEmptyNotDefault", "[Option]\r\nAdress=\r\n", [](auto& v) { v.Adress = ""; }},
    {"ValueHoldingEqualsIsReadWhole", "[Option]\r\nAdress=http://h/?a=b=c\r\n",
     [](auto& v) { v.Adress = "http://h/?a=b=c"; }},
    {"OnlyTheFirstOptionSectionIsRead",
     "[Option]\r\nPort=1\r\n[Option]\r\nPort=2\r\nSEVolume=5\r\n", [](auto& v) { v.Port = "1"; }},
    {"FirstLineOfAKeyWins", "[Option]\r\nPort=1\r\nPORT=2\r\n", [](auto& v) { v.Port = "1"; }},
    {"LineWithoutEqualsNeverMatches", "[Option]\r\nPort\r\nPort=7\r\n",
     [](auto& v) { v.Port = "7"; }},
    {"LinesBeforeTheFirstSectionAreDropped", "Port=9\r\n[Option]\r\n", [](auto&) {}},
    {"CommentLineIsDropped", "[Option]\r\n  ;Port=9\r\n", [](auto&) {}},
    {"SectionNameIsTrimmed", "[  Option\t]\r\nPort=3\r\n", [](auto& v) { v.Port = "3"; }},
    {"LoneCrAndLoneLfEndLines", "[Window]\rLeft=5\nTop=6\r\n[Option]\rPort=8",
     [](auto& v) {
       // Needs the lone CR after [Window] to end that line; otherwise the header and Left=5 would
       // be one line.
       v.Left = 5;
       // Left=5 ends in a lone LF, so Top is found only if that also starts a new line.
       v.Top = 6;
       // Port=8 is the end of the text with no line ending after it, and must still be read.
       v.Port = "8";
     }},
    {"ByteOrderMarkIsSkipped", "\xEF\xBB\xBF[Option]\r\nSEVolume=50\r\n",
     [](auto& v) { v.SEVolume = 50; }},
    {"TextsAreNotUnquoted", "[Option]\r\nBouyomichanPort=\"50002\"\r\n",
     [](auto& v) { v.BouyomichanPort = "\"50002\""; }},
    {"NonAsciiTextsReadAsTheyStand", "[Option]\r\nAdress=http://ダッシュ.example\r\n",
     [](auto& v) { v.Adress = "http://ダッシュ.example"; }},
    // Booleans
    {"SpeedOverTwoIsTrue", "[Option]\r\nSpeedOver=2\r\n", [](auto&) {}},
    {"SpeedOverZeroIsFalse", "[Option]\r\nSpeedOver=0\r\n", [](auto& v) { v.SpeedOver = false; }},
    {"SpeedOverWordIsDefault", "[Option]\r\nSpeedOver=no\r\n", [](auto&) {}},
    {"BouyomichanWordTrueIsDefault", "[Option]\r\nBouyomichan=true\r\n", [](auto&) {}},
    {"BouyomichanMinusOneIsTrue", "[Option]\r\nBouyomichan=-1\r\n",
     [](auto& v) { v.Bouyomichan = true; }},
    // Integers are taken as they stand; the window keeps SEVolume within 0..100
    {"SEVolumeAboveRange", "[Option]\r\nSEVolume=150\r\n", [](auto& v) { v.SEVolume = 150; }},
    {"SEVolumeBelowRange", "[Option]\r\nSEVolume=-5\r\n", [](auto& v) { v.SEVolume = -5; }},
    {"NegativeWindowPosition", "[Window]\r\nLeft=-1920\r\nTop=-40\r\n",
     [](auto& v) {
       // Negative coordinates are kept as read, not clamped to zero; a monitor left of the primary
       // one has such positions.
       v.Left = -1920;
       v.Top = -40;
     }},
    {"BufferSizeMinusOne", "[Option]\r\nSEBufferSize=-1\r\n", [](auto& v) { v.SEBufferSize = -1; }},
    {"BufferSizeHex", "[Option]\r\nSEBufferSize=0x20000\r\n",
     [](auto& v) { v.SEBufferSize = 131072; }},
    {"BufferSizeTrailingLetters", "[Option]\r\nSEBufferSize=2MB\r\n", [](auto&) {}},
    // The integer grammar, on a key whose default is no likely result
    {"PlusSign", "[Option]\r\nSEBufferSize=+5\r\n", [](auto& v) { v.SEBufferSize = 5; }},
    {"LeadingZeros", "[Option]\r\nSEBufferSize=007\r\n", [](auto& v) { v.SEBufferSize = 7; }},
    {"MinusZero", "[Option]\r\nSEBufferSize=-0\r\n", [](auto& v) { v.SEBufferSize = 0; }},
    {"HexCapitalX", "[Option]\r\nSEBufferSize=0X1f\r\n", [](auto& v) { v.SEBufferSize = 31; }},
    {"HexBareX", "[Option]\r\nSEBufferSize=x10\r\n", [](auto& v) { v.SEBufferSize = 16; }},
    {"HexDollar", "[Option]\r\nSEBufferSize=$fF\r\n", [](auto& v) { v.SEBufferSize = 255; }},
    {"HexNegative", "[Option]\r\nSEBufferSize=-0x10\r\n", [](auto& v) { v.SEBufferSize = -16; }},
    {"HexPlusDollar", "[Option]\r\nSEBufferSize=+$10\r\n", [](auto& v) { v.SEBufferSize = 16; }},
    {"Int32Max", "[Option]\r\nSEBufferSize=2147483647\r\n",
     [](auto& v) { v.SEBufferSize = 2147483647; }},
    {"Int32Min", "[Option]\r\nSEBufferSize=-2147483648\r\n",
     [](auto& v) { v.SEBufferSize = -2147483647 - 1; }},
    {"HexInt32Max", "[Option]\r\nSEBufferSize=0x7FFFFFFF\r\n",
     [](auto& v) { v.SEBufferSize = 2147483647; }},
    {"HexInt32Min", "[Option]\r\nSEBufferSize=-0x80000000\r\n",
     [](auto& v) { v.SEBufferSize = -2147483647 - 1; }},
    {"AboveInt32Max", "[Option]\r\nSEBufferSize=2147483648\r\n", [](auto&) {}},
    {"BelowInt32Min", "[Window]\r\nLeft=-2147483649\r\n", [](auto&) {}},
    {"ManyDigitsOutOfRange", "[Option]\r\nSEBufferSize=99999999999999999999999\r\n", [](auto&) {}},
    // Hexadecimal is a magnitude, not a 32-bit pattern: beyond 0x7FFFFFFF is out of range
    {"HexAboveInt32Max", "[Option]\r\nSEBufferSize=0x80000000\r\n", [](auto&) {}},
    {"HexAllOnes", "[Option]\r\nSEBufferSize=0xFFFFFFFF\r\n", [](auto&) {}},
    {"EmptyInteger", "[Option]\r\nSEBufferSize=\r\n", [](auto&) {}},
    {"SignAlone", "[Option]\r\nSEBufferSize=-\r\n", [](auto&) {}},
    {"PrefixAlone", "[Option]\r\nSEBufferSize=0x\r\n", [](auto&) {}},
    {"DollarAlone", "[Option]\r\nSEBufferSize=$\r\n", [](auto&) {}},
    {"SignAfterPrefix", "[Option]\r\nSEBufferSize=0x-5\r\n", [](auto&) {}},
    {"NotAHexDigit", "[Option]\r\nSEBufferSize=0x1g\r\n", [](auto&) {}},
    {"HexDigitsWithoutPrefix", "[Option]\r\nSEBufferSize=1f\r\n", [](auto&) {}},
    {"BlankInsideNumber", "[Option]\r\nSEBufferSize=1 2\r\n", [](auto&) {}},
    {"Exponent", "[Option]\r\nSEBufferSize=1e3\r\n", [](auto&) {}},
    {"DoubleSign", "[Option]\r\nSEBufferSize=--5\r\n", [](auto&) {}},
    {"FullWidthDigits", "[Option]\r\nSEBufferSize=１２\r\n", [](auto&) {}},
};

// Holds no state; it only ties the row type to the suite name that TEST_P and the instantiation
// share.
class SettingsLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(SettingsLookupTest, ReadsValueOrDefault) {
  const testing::ExecutableDirectory dir;
  // The line-ending and byte-order-mark rows mean something only if these bytes reach the file
  // untranslated.
  testing::WriteBytes(dir.SettingsFile(), GetParam().file);

  // Starting from the defaults keeps the rows free of values they do not test.
  SettingsValues expected;
  GetParam().expectedChange(expected);
  // Comparing whole values also catches a key that lands in the wrong field.
  EXPECT_EQ(LoadSettingsFile(dir.SettingsFile()), expected);
}

// The lambda replaces GoogleTest's numeric suffixes, giving names such as
// Table/SettingsLookupTest.ReadsValueOrDefault/PlusSign, so a row can be filtered by name and
// keeps it when others are inserted.
INSTANTIATE_TEST_SUITE_P(Table, SettingsLookupTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dashwatch::settings
