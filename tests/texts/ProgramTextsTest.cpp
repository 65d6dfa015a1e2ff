// The words for what the subsystems hand up, which in Japanese are Dashwatch's own texts,
// exactly, and in English the source texts.
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QString>

#include "texts/ProgramTexts.h"
#include "texts/Translations.h"

namespace dashwatch::texts {
namespace {
// Each row calls ProgramTexts with one value and pairs the answer with the exact words expected.
// The connection status stays English even here, both cue buffer overruns share one message, and
// CueBufferProblem::None gives an empty text.
TEST(ProgramTexts, JapaneseAreDashwatchsOwnTexts) {
  Translations japanese;
  // The ProgramTexts functions take no language, so it must be chosen before the table is built:
  // filling the first column already calls them.
  japanese.Use(QStringLiteral("ja"));
  using Problem = telemetry::ConversionError::Problem;
  // In a conversion error the name or value follows the problem, and the enclosing member may come
  // third. {MemberMissing, "speed", "truck"} names both, while {MemberMissing, "truck"} says that
  // the telemetry itself has no such member. A value is quoted as it came, so "87" with its own
  // double quotes ends up inside single quotes too.
  const std::vector<std::pair<QString, QString>> table = {
      {ProgramTexts::ConnectionStatus(telemetry::ConnectionState::Connected), "Server Connected"},
      {ProgramTexts::ConnectionStatus(telemetry::ConnectionState::NotFound), "Server not found"},
      {ProgramTexts::GradientWord(cues::Gradient::Downhill), "下り坂"},
      {ProgramTexts::GradientWord(cues::Gradient::Uphill), "上り坂"},
      {ProgramTexts::GradientWord(cues::Gradient::Flat), "平坦"},
      {ProgramTexts::ErrorCaption(), "エラー"},
      {ProgramTexts::CueBufferMessage(sound::CueBufferProblem::FileOverBuffer),
       "SEデータのサイズオーバーです。\n本ソフトを終了させてからテキストエディタで\n"
       "Dashwatch.iniのバッファサイズを増やして下さい。"},
      {ProgramTexts::CueBufferMessage(sound::CueBufferProblem::SampleDataOverBuffer),
       "SEデータのサイズオーバーです。\n本ソフトを終了させてからテキストエディタで\n"
       "Dashwatch.iniのバッファサイズを増やして下さい。"},
      {ProgramTexts::CueBufferMessage(sound::CueBufferProblem::None), ""},
      {ProgramTexts::ConversionMessage({Problem::NotADecimal, "\"87\""}),
       "'\"87\"' は浮動小数点数ではありません"},
      {ProgramTexts::ConversionMessage({Problem::NotAnInteger, "5.0"}),
       "'5.0' は整数ではありません"},
      {ProgramTexts::ConversionMessage({Problem::MemberMissing, "truck"}),
       "テレメトリに 'truck' がありません"},
      {ProgramTexts::ConversionMessage({Problem::MemberMissing, "speed", "truck"}),
       "'truck' に 'speed' がありません"},
      {ProgramTexts::ConversionMessage({Problem::NotAnObject, "placement"}),
       "'placement' がオブジェクトではありません"},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong text.
  for (const auto& [shown, expected] : table) EXPECT_EQ(shown, expected);
}

using FailureKind = telemetry::FetchFailureKind;

// Every kind of failure with the words the tooltip gives it in Japanese; a status keeps its
// number and libcurl's own words stay as they are.
const std::vector<std::pair<telemetry::FetchFailure, QString>> kJapaneseFetchFailures = {
    {{}, ""},
    {{.kind = FailureKind::ConnectTimedOut}, "接続中に 1 秒でタイムアウトしました"},
    {{.kind = FailureKind::TimedOut}, "2 秒でタイムアウトしました"},
    {{.kind = FailureKind::BodyOverCap}, "本文が 4 MiB を超えています"},
    {{.kind = FailureKind::ConnectionRefused}, "接続を拒否されました"},
    {{.kind = FailureKind::HostNotFound}, "ホストが見つかりません"},
    {{.kind = FailureKind::MalformedUrl}, "URL が正しくありません"},
    {{.kind = FailureKind::UnsupportedProtocol}, "対応していないプロトコルです"},
    {{.kind = FailureKind::EmptyReply}, "空の応答です"},
    {{.kind = FailureKind::HttpStatus, .httpStatus = 404}, "HTTP ステータス 404"},
    {{.kind = FailureKind::NoBody, .httpStatus = 204}, "本文がありません（HTTP ステータス 204）"},
    {{.kind = FailureKind::Other, .libcurlText = "Transferred a partial file"},
     "Transferred a partial file"},
};

TEST(ProgramTexts, FetchFailuresInJapaneseForEveryKind) {
  Translations japanese;
  japanese.Use(QStringLiteral("ja"));
  // The table is built before main runs, which works because it holds only failures and expected
  // words. FetchFailure itself is called here, once Japanese is in use.
  for (const auto& [failure, words] : kJapaneseFetchFailures) {
    EXPECT_EQ(ProgramTexts::FetchFailure(failure), words) << words.toStdString();
  }
}

// Checks a sample of the texts, with English asked for by its code rather than left to the
// system's language.
TEST(ProgramTexts, EnglishAreTheSourceTexts) {
  Translations english;
  english.Use(QStringLiteral("en"));
  EXPECT_EQ(ProgramTexts::GradientWord(cues::Gradient::Uphill), "Uphill");
  // The missing member is passed first and its parent second, although the sentence names the
  // parent first.
  EXPECT_EQ(ProgramTexts::ConversionMessage(
                {telemetry::ConversionError::Problem::MemberMissing, "speed", "truck"}),
            "'truck' has no 'speed'");
  EXPECT_EQ(ProgramTexts::FetchFailure({.kind = FailureKind::HttpStatus, .httpStatus = 404}),
            "HTTP status 404");
  // The kind picks the sentence and the status only fills in the number, so even a 200 is worded
  // as a failure when there was no body.
  EXPECT_EQ(ProgramTexts::FetchFailure({.kind = FailureKind::NoBody, .httpStatus = 200}),
            "no body (HTTP status 200)");
  EXPECT_EQ(ProgramTexts::FetchFailure({.kind = FailureKind::ConnectionRefused}),
            "connection refused");
  // The text from libcurl comes through unchanged, as it does in Japanese.
  EXPECT_EQ(
      ProgramTexts::FetchFailure({.kind = FailureKind::Other, .libcurlText = "Couldn't connect"}),
      "Couldn't connect");
  EXPECT_EQ(ProgramTexts::CueBufferMessage(sound::CueBufferProblem::FileOverBuffer),
            "The sound data is too large.\nQuit this program, then increase the buffer size\nin "
            "Dashwatch.ini with a text editor.");
}

}  // namespace
}  // namespace dashwatch::texts
