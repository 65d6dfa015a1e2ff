// Runs the tests in the locale that the environment names, as the window's toolkit would
// set it, so that a test run under LC_ALL=de_DE.UTF-8 really reads with a comma locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

TEST(Locale, CommaLocaleIsActiveWhenTheEnvironmentAsksForIt) {
  const char* wanted = std::getenv("LC_ALL");
  if (wanted == nullptr || std::string(wanted).rfind("de_DE", 0) != 0) {
    GTEST_SKIP() << "run without a comma-decimal locale";
  }
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.1f", 1.5);
  EXPECT_STREQ(printed, "1,5");  // what a locale-following formatter would show
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  try {
    std::locale::global(std::locale(""));
  } catch (const std::runtime_error&) {
    // A locale the system does not have: the tests run in "C", and the locale test above
    // fails if a comma locale was asked for.
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
