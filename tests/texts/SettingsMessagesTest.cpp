// The settings file's messages in every language.
#include <gtest/gtest.h>
#include <QString>

#include "settings/SettingsMessages.h"
#include "texts/Languages.h"
#include "texts/Translations.h"

namespace dashwatch::texts {
namespace {
// A settings file that is not UTF-8 stops the start: every language but Japanese, whose
// sentence stays as it always was, adds what to do about it.
TEST(SettingsMessages, NotUtf8SaysWhatToDoInEveryLanguageButJapaneseStaysAsItWas) {
  for (const Language& language : ProgramLanguages()) {
    const QString code =
        QString::fromLatin1(language.code.data(), static_cast<qsizetype>(language.code.size()));
    SCOPED_TRACE(code.toStdString());
    Translations translations;
    translations.Use(code);
    const QString message = QString::fromStdString(settings::NotUtf8Message("Dashwatch.ini", 25));
    if (code == "ja") {
      EXPECT_EQ(message,
                "設定ファイル「Dashwatch.ini」は UTF-8 として正しくないため読み込めません（25 "
                "バイト目）");
    } else {
      // A second sentence, after the byte's position, says what to do; it names UTF-8 again.
      const QString advice = message.section(QStringLiteral("25). "), 1);
      EXPECT_TRUE(advice.contains("UTF-8")) << message.toStdString();
    }
  }
}

}  // namespace
}  // namespace dashwatch::texts
