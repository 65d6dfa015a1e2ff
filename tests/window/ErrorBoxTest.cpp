#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFileInfo>

#include "window/ErrorBox.h"
#include "window/HandlerGuard.h"
#include "window/MessageBoxPresenter.h"

namespace dashwatch::window {
namespace {

std::exception_ptr Thrown(const std::string& message) {
  return std::make_exception_ptr(std::runtime_error(message));
}

// An error raised while handling another carries it as the inner one.
std::exception_ptr Nested(const std::string& inner, const std::string& outer) {
  try {
    try {
      throw std::runtime_error(inner);
    } catch (...) {
      std::throw_with_nested(std::runtime_error(outer));
    }
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

TEST(ErrorBoxText, AppendsAPeriodOnlyAfterCharactersAboveIt) {
  struct Case {
    std::string message;
    QString shown;
  };
  const std::vector<Case> cases = {
      {"abc", "abc."},
      {"abc.", "abc."},  // "." itself is not above "."
      {"abc-", "abc-"},  // 0x2D
      {"abc!", "abc!"},  // 0x21
      {"a/", "a/."},     // 0x2F
      {"'\"87\"' は浮動小数点数ではありません", "'\"87\"' は浮動小数点数ではありません."},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorBoxText(Thrown(c.message)), c.shown) << c.message;
  }
}

TEST(ErrorBoxText, ShowsTheInnermostNonEmptyMessage) {
  EXPECT_EQ(ErrorBoxText(Nested("inner", "outer")), "inner.");
  EXPECT_EQ(ErrorBoxText(Nested("", "outer")), "outer.");
  EXPECT_EQ(ErrorBoxText(std::make_exception_ptr(42)), "");
}

TEST(ErrorBoxText, CutsAMessageQuotingAHugeValue) {
  const QString text = ErrorBoxText(
      Thrown("'\"" + std::string(3'000'000, 'x') + "\"' は浮動小数点数ではありません"));
  EXPECT_EQ(text.size(), 1000);
  EXPECT_TRUE(text.startsWith("'\"xxx"));
  EXPECT_TRUE(text.endsWith(u'…'));
}

TEST(ApplicationTitle, CutsAtTheFirstPeriodAndLowersAllButTheFirstLetter) {
  EXPECT_EQ(ApplicationTitle("Dashwatch"), "Dashwatch");
  EXPECT_EQ(ApplicationTitle("DASHWATCH.EXE"), "Dashwatch");
  EXPECT_EQ(ApplicationTitle("dashWatch.old.exe"), "dashwatch");
}

TEST(HandlerGuard, ShowsTheErrorBoxAndSkipsTheRestOfTheHandler) {
  std::vector<MessageBoxRequest> shown;
  const MessageBoxPresenter previous =
      SetMessageBoxPresenter([&shown](const MessageBoxRequest& r) { shown.push_back(r); });
  bool restRan = false;
  RunGuarded([&restRan] {
    throw std::runtime_error("broken");
    restRan = true;  // NOLINT: never reached
  });
  SetMessageBoxPresenter(previous);

  EXPECT_FALSE(restRan);
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].text, "broken.");
  EXPECT_EQ(shown[0].caption,
            ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
  EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
}

}  // namespace
}  // namespace dashwatch::window
