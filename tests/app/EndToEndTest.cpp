// The whole program as a user runs it: the real executable on a virtual display, polling
// the real simulator, heard through SDL's disk audio driver, started with a click on Start
// and ended with the window's close request.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ChildProcesses.h"
#include "SsipStandIn.h"

namespace dashwatch::app {
namespace {

constexpr int kGenerousMs = 20000;
constexpr int kSampleRate = 44100;  // the device's rate and the sounds' rate alike

// Stretches of about two seconds each, looping: 30 km/h under a 60 limit (the first cycle
// sounds cue 2, for the first limit seen), 30 under a 40 limit (the drop sounds cue 1), then
// 50 under the same 40 limit (more than 2 km/h over it: the alarm loops, no cue).
QByteArray ReplayDocuments() {
  struct Stretch {
    int speed;
    int limit;
  };
  QByteArray lines;
  for (const Stretch stretch : {Stretch{30, 60}, Stretch{30, 40}, Stretch{50, 40}}) {
    const QByteArray document =
        R"({"truck":{"speed":)" + QByteArray::number(stretch.speed) +
        R"(.4,"cruiseControlSpeed":0,"odometer":1000.5,"displayedGear":5,"engineRpm":1200.0,)"
        R"("fuel":400.0,"fuelCapacity":1400.0,"placement":{"x":1.0,"y":10.0,"z":1.0}},)"
        R"("navigation":{"speedLimit":)" +
        QByteArray::number(stretch.limit) + "}}\n";
    for (int i = 0; i < 12; ++i) {
      lines += document;
    }
  }
  return lines;
}

std::vector<std::int16_t> ReadSamples(const QString& path, qint64 skipBytes = 0) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  file.seek(skipBytes);
  const QByteArray bytes = file.readAll();
  std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                           (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
  }
  return samples;
}

// The disk driver's output over the whole run. The program opens the device only while
// something sounds, and each opening starts the file afresh: what every opening wrote is kept,
// in order. Read often enough (the device stays closed for a poll cycle at least), nothing is
// missed.
class AudioRecording {
 public:
  explicit AudioRecording(QString path) : path_(std::move(path)) {}

  const std::vector<std::int16_t>& Heard() {
    const qint64 size = QFileInfo(path_).size();
    if (size < read_) read_ = 0;  // opened afresh
    const auto more = ReadSamples(path_, read_);
    heard_.insert(heard_.end(), more.begin(), more.end());
    read_ += 2 * static_cast<qint64>(more.size());
    return heard_;
  }

 private:
  QString path_;
  qint64 read_ = 0;
  std::vector<std::int16_t> heard_;
};

// The sounds' samples: 16-bit mono PCM behind the 46-byte header.
std::vector<std::int16_t> SoundSamples(const char* name) {
  return ReadSamples(QStringLiteral(DASHWATCH_SOUNDS_PARENT "/data/") + QLatin1String(name), 46);
}

// The audio output as the device wrote it: interleaved frames of one or more channels
// (the file does not say how many; the test tries mono and stereo).
struct Output {
  std::vector<std::int16_t> samples;
  std::size_t channels = 1;

  std::size_t Frames() const { return samples.size() / channels; }
  bool Silent(std::size_t frame) const {
    for (std::size_t c = 0; c < channels; ++c) {
      if (samples[frame * channels + c] != 0) return false;
    }
    return true;
  }
};

// Frames where a sound starts after a tenth of a second of silence or more.
std::vector<std::size_t> SoundStarts(const Output& output) {
  std::vector<std::size_t> starts;
  std::size_t silentFrames = kSampleRate;  // the output starts silent
  for (std::size_t frame = 0; frame < output.Frames(); ++frame) {
    if (output.Silent(frame)) {
      ++silentFrames;
      continue;
    }
    if (silentFrames >= kSampleRate / 10) {
      starts.push_back(frame);
    }
    silentFrames = 0;
  }
  return starts;
}

// Whether the output from the frame on is the sound, in every channel, for a tenth of a
// second.
bool SoundsLike(const Output& output, std::size_t frame, const std::vector<std::int16_t>& sound) {
  const auto first = std::find_if(sound.begin(), sound.end(), [](auto s) { return s != 0; });
  const std::size_t offset = static_cast<std::size_t>(first - sound.begin());
  const std::size_t length = kSampleRate / 10;
  if (offset + length > sound.size() || frame + length > output.Frames()) {
    return false;
  }
  for (std::size_t i = 0; i < length; ++i) {
    for (std::size_t c = 0; c < output.channels; ++c) {
      if (std::abs(output.samples[(frame + i) * output.channels + c] - sound[offset + i]) > 1) {
        return false;
      }
    }
  }
  return true;
}

// Whether the output's first sounds are the given ones, in this order.
bool HeardInOrder(const std::vector<std::int16_t>& samples,
                  const std::vector<std::vector<std::int16_t>>& sounds) {
  for (const std::size_t channels : {1U, 2U}) {
    const Output output{samples, channels};
    const auto starts = SoundStarts(output);
    bool all = starts.size() >= sounds.size();
    for (std::size_t i = 0; all && i < sounds.size(); ++i) {
      all = SoundsLike(output, starts[i], sounds[i]);
    }
    if (all) {
      return true;
    }
  }
  return false;
}

// Pixels that differ between the same area of two screenshots.
int ChangedPixels(const QImage& before, const QImage& after, const QRect& area) {
  int changed = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    }
  }
  return changed;
}

using test::StartSimulator;

QProcessEnvironment QuietEnvironment(const test::VirtualDisplay& display) {
  QProcessEnvironment environment = display.Environment();
  environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  return environment;
}

TEST(EndToEnd, PollsTheSimulatorSoundsTheCuesAndSavesTheSettingsOnClose) {
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());

  QFile replay(work.filePath(QStringLiteral("drive.jsonl")));
  ASSERT_TRUE(replay.open(QIODevice::WriteOnly));
  replay.write(ReplayDocuments());
  replay.close();
  QProcess simulator;
  const QString port = StartSimulator(simulator, {QStringLiteral("--replay"), replay.fileName()});
  ASSERT_FALSE(port.isEmpty()) << "the simulator did not say where it listens";

  test::ProgramCopy program;
  program.WriteSettings("[Option]\r\nAdress=http://127.0.0.1\r\nPort=" + port.toUtf8() +
                        "\r\nSEVolume=100\r\n");
  const QString audio = work.filePath(QStringLiteral("audio.raw"));
  QProcessEnvironment environment = display.Environment();
  environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
  environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"), audio);
  program.Start(environment);

  const QString window = display.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
  ASSERT_FALSE(window.isEmpty()) << program.Output().toStdString();
  const QImage before = display.Grab(window, work.filePath(QStringLiteral("before.png")));

  display.Click(window, 8 + 75 / 2, 108 + 22 / 2);  // 開始 (Start)
  ASSERT_FALSE(display.WaitForWindow(QStringLiteral("Dashwatch - Active"), kGenerousMs).isEmpty());

  // Cue 2 for the first limit, cue 1 when the limit drops, then the over-speed alarm.
  const auto se1 = SoundSamples("se1.wav");
  const auto se2 = SoundSamples("se2.wav");
  const auto se3 = SoundSamples("se3.wav");
  ASSERT_FALSE(se1.empty() || se2.empty() || se3.empty());
  AudioRecording recording(audio);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return HeardInOrder(recording.Heard(), {se2, se1, se3});
      },
      kGenerousMs));

  // The readouts changed on screen: the speed (" - " before) and status panel 0 (empty).
  const QImage after = display.Grab(window, work.filePath(QStringLiteral("after.png")));
  ASSERT_EQ(before.size(), after.size());
  EXPECT_GT(ChangedPixels(before, after, QRect(8 + 35, 8 + 23, 99, 64)), 50);
  EXPECT_GT(ChangedPixels(before, after, QRect(4, after.height() - 16, 110, 12)), 20);

  display.Close(window);
  EXPECT_EQ(program.WaitForExit(kGenerousMs), 0) << program.Output().toStdString();
  const QByteArray saved = program.ReadSettings();
  EXPECT_TRUE(saved.startsWith("\xEF\xBB\xBF[IniFile]\r\nRevision=1\r\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("\r\nPort=" + port.toUtf8() + "\r\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("\r\nSEVolume=100\r\n")) << saved.toStdString();

  simulator.terminate();
  simulator.waitForFinished();
}

// The server accepts the connection and never answers: every fetch runs into its time
// limit, and meanwhile the window answers a window manager's pings and takes Stop at once.
TEST(EndToEnd, WindowStaysLiveWhileTheServerNeverAnswers) {
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  QProcess simulator;
  const QString port =
      StartSimulator(simulator, {QStringLiteral("--delay"), QStringLiteral("600000")});
  ASSERT_FALSE(port.isEmpty()) << "the simulator did not say where it listens";
  test::ProgramCopy program;
  program.WriteSettings("[Option]\r\nAdress=http://127.0.0.1\r\nPort=" + port.toUtf8() + "\r\n");
  program.Start(QuietEnvironment(display));
  const QString window = display.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
  ASSERT_FALSE(window.isEmpty()) << program.Output().toStdString();
  display.Click(window, 8 + 75 / 2, 108 + 22 / 2);  // 開始 (Start)
  ASSERT_FALSE(display.WaitForWindow(QStringLiteral("Dashwatch - Active"), kGenerousMs).isEmpty());

  // Over three seconds, across more than one two-second fetch. Generous bounds: a fetch
  // on the window's thread kept it from answering for up to two seconds.
  const double worstPingMs = display.WorstPingMs(window, 10, 300);
  EXPECT_GE(worstPingMs, 0.0) << "a ping went unanswered";
  EXPECT_LT(worstPingMs, 1000.0);
  // 停止 (Stop), a few pixels beside the last click: xdotool waits for the pointer to move.
  display.Click(window, 8 + 75 / 2 + 5, 108 + 22 / 2);
  EXPECT_FALSE(display.WaitForWindow(QStringLiteral("Dashwatch"), 1000).isEmpty())
      << "Stop took longer than a second";

  program.Signal(SIGTERM);
  EXPECT_EQ(program.WaitForExit(kGenerousMs), 0) << program.Output().toStdString();
  simulator.terminate();
  simulator.waitForFinished();
}

// kill, logging out, Ctrl+C: the program ends as closing its window does. The saved
// position lies off the screen, so the window opens at the screen's top-left, and that is
// what is saved.
class EndToEndSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndToEndSignal, ClosesTheWindowSavesTheSettingsAndExitsWithZero) {
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  test::ProgramCopy program;
  program.WriteSettings("[Window]\r\nLeft=5000\r\nTop=5000\r\n[Option]\r\nSEVolume=70\r\n");
  program.Start(QuietEnvironment(display));
  ASSERT_FALSE(display.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs).isEmpty())
      << program.Output().toStdString();

  program.Signal(GetParam());
  EXPECT_EQ(program.WaitForExit(kGenerousMs), 0) << program.Output().toStdString();
  const QByteArray saved = program.ReadSettings();
  EXPECT_TRUE(saved.contains("[Window]\r\nLeft=0\r\nTop=0\r\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("\r\nSEVolume=70\r\n")) << saved.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndToEndSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                           switch (info.param) {
                             case SIGTERM:
                               return std::string("SIGTERM");
                             case SIGINT:
                               return std::string("SIGINT");
                             default:
                               return std::string("SIGHUP");
                           }
                         });

// The program speaks the language of the user's system: German under LANG=de_DE.UTF-8 (its
// caption while polling says so), English under en_US, Japanese under ja_JP.
TEST(EndToEnd, TheSystemLanguagePicksTheWindowsLanguage) {
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  struct Run {
    const char* lang;
    const char* pollingCaption;
    QImage startButton;
  };
  std::vector<Run> runs = {{"de_DE.UTF-8", "Dashwatch - Aktiv", {}},
                           {"en_US.UTF-8", "Dashwatch - Active", {}},
                           {"ja_JP.UTF-8", "Dashwatch - Active", {}}};
  for (Run& run : runs) {
    SCOPED_TRACE(run.lang);
    test::ProgramCopy program;
    program.WriteSettings("[Option]\r\nAdress=http://127.0.0.1\r\nPort=1\r\n");
    QProcessEnvironment environment = display.Environment();
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(run.lang));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    program.Start(environment);
    const QString window = display.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
    ASSERT_FALSE(window.isEmpty()) << program.Output().toStdString();
    const QImage shot = display.Grab(window, work.filePath(QStringLiteral("%1.png").arg(run.lang)));
    run.startButton = shot.copy(QRect(8, 108, 75, 22));
    display.Click(window, 8 + 75 / 2, 108 + 22 / 2);
    EXPECT_FALSE(
        display.WaitForWindow(QString::fromUtf8(run.pollingCaption), kGenerousMs).isEmpty());
    display.Close(window);
    EXPECT_EQ(program.WaitForExit(kGenerousMs), 0) << program.Output().toStdString();
  }
  // "Start" and "開始" look different; "Start" is the same word in German and English.
  EXPECT_EQ(runs[0].startButton, runs[1].startButton);
  EXPECT_NE(runs[1].startButton, runs[2].startButton);
}

// The display goes (an X server that crashes, an ssh -X that drops): Qt ends the program
// with exit code 1, and the position and settings of this session are saved on the way out.
TEST(EndToEnd, LostDisplaySavesTheSessionsValues) {
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  test::ProgramCopy program;
  program.WriteSettings("[Option]\r\nSEVolume=70\r\n");
  QProcessEnvironment environment = QuietEnvironment(display);
  // Qt ends the program with exit() in the middle of its run, holding what it holds: in the
  // sanitizer build that is no leak to report.
  const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     sanitizer + (sanitizer.isEmpty() ? "" : ":") + "detect_leaks=0");
  program.Start(environment);
  const QString window = display.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
  ASSERT_FALSE(window.isEmpty()) << program.Output().toStdString();
  display.Move(window, 300, 200);
  QTest::qWait(500);  // the move reaches the program

  display.Kill();
  EXPECT_EQ(program.WaitForExit(kGenerousMs), 1) << program.Output().toStdString();
  const QByteArray saved = program.ReadSettings();
  EXPECT_TRUE(saved.contains("[Window]\r\nLeft=300\r\nTop=200\r\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("\r\nSEVolume=70\r\n")) << saved.toStdString();
}

// A copy in a folder whose name is not UTF-8 (a Shift-JIS name from a Windows zip unpacked
// here) keeps its settings beside itself, never in the current directory.
TEST(EndToEnd, FolderNameThatIsNotUtf8KeepsTheSettingsBesideTheExecutable) {
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  QTemporaryDir root;
  QTemporaryDir current;
  const std::filesystem::path folder =
      std::filesystem::path(root.path().toStdString()) / "\x83\x65\x83\x58\x83\x67";  // テスト
  std::filesystem::create_directory(folder);
  std::filesystem::copy_file(DASHWATCH_EXE, folder / "Dashwatch");
  // Qt names no such path; the test reaches the folder through a descriptor of its own.
  const int folderFd = ::open(folder.c_str(), O_PATH | O_DIRECTORY);
  ASSERT_GE(folderFd, 0);
  QProcess program;
  program.setProcessEnvironment(QuietEnvironment(display));
  program.setWorkingDirectory(current.path());
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(QStringLiteral("/proc/self/fd/%1/Dashwatch").arg(folderFd));
  const QString window = display.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
  ::close(folderFd);
  ASSERT_FALSE(window.isEmpty()) << program.readAll().toStdString();
  display.Close(window);
  ASSERT_TRUE(program.waitForFinished(kGenerousMs));
  EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();

  EXPECT_TRUE(std::filesystem::exists(folder / "Dashwatch.ini"));
  EXPECT_FALSE(QFile::exists(current.filePath(QStringLiteral("Dashwatch.ini"))));
}

// An installed tree (<prefix>/bin and <prefix>/share/dashwatch) under a folder whose name is
// not UTF-8 (a Shift-JIS user name): the program finds its marker and its sounds beside its
// own folder, plays the cues, and keeps its settings in the user's configuration folder.
TEST(EndToEnd, InstalledTreeUnderAFolderNameThatIsNotUtf8FindsItsSoundsAndTheUsersFolder) {
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  QTemporaryDir root;
  QTemporaryDir current;
  QTemporaryDir config;
  namespace fs = std::filesystem;
  const fs::path prefix = fs::path(root.path().toStdString()) / "\x83\x65\x83\x58\x83\x67";
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share" / "dashwatch" / "data");
  fs::copy_file(DASHWATCH_EXE, prefix / "bin" / "Dashwatch");
  std::ofstream(prefix / "share" / "dashwatch" / "Dashwatch.installed").put('\n');
  for (const char* sound : {"se1.wav", "se2.wav", "se3.wav"}) {
    fs::copy_file(fs::path(DASHWATCH_SOUNDS_PARENT) / "data" / sound,
                  prefix / "share" / "dashwatch" / "data" / sound);
  }
  QProcess simulator;
  QFile replay(current.filePath(QStringLiteral("../drive-%1.jsonl").arg(::getpid())));
  ASSERT_TRUE(replay.open(QIODevice::WriteOnly));
  replay.write(ReplayDocuments());
  replay.close();
  const QString port = StartSimulator(simulator, {QStringLiteral("--replay"), replay.fileName()});
  ASSERT_FALSE(port.isEmpty()) << "the simulator did not say where it listens";
  const QString settingsFolder = config.filePath(QStringLiteral("Dashwatch"));
  ASSERT_TRUE(QDir().mkpath(settingsFolder));
  QFile settings(settingsFolder + QStringLiteral("/Dashwatch.ini"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[Option]\r\nAdress=http://127.0.0.1\r\nPort=" + port.toUtf8() + "\r\n");
  settings.close();

  const QString audio = root.filePath(QStringLiteral("audio.raw"));
  QProcessEnvironment environment = display.Environment();
  environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
  environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"), audio);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  // Qt names no such path; the test reaches the folder through a descriptor of its own.
  const int prefixFd = ::open(prefix.c_str(), O_PATH | O_DIRECTORY);
  ASSERT_GE(prefixFd, 0);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(current.path());  // no data/ here: the installed sounds play
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(QStringLiteral("/proc/self/fd/%1/bin/Dashwatch").arg(prefixFd));
  const QString window = display.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
  ::close(prefixFd);
  ASSERT_FALSE(window.isEmpty()) << program.readAll().toStdString();
  display.Click(window, 8 + 75 / 2, 108 + 22 / 2);  // Start
  AudioRecording recording(audio);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return HeardInOrder(recording.Heard(), {SoundSamples("se2.wav"), SoundSamples("se1.wav")});
      },
      kGenerousMs))
      << "the installed cue sounds did not play";
  display.Close(window);
  ASSERT_TRUE(program.waitForFinished(kGenerousMs));
  EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();

  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_TRUE(settings.readAll().startsWith("\xEF\xBB\xBF[IniFile]")) << "not saved there";
  EXPECT_FALSE(fs::exists(prefix / "bin" / "Dashwatch.ini"));
  simulator.terminate();
  simulator.waitForFinished();
  QFile::remove(replay.fileName());
}

// The system's voice goes away under the program (speech-dispatcher restarted by the
// desktop, crashed, ended with another session): a restarted service says the next limit,
// one that stays away never ends the program, and the session ends as always.
TEST(EndToEnd, SpeechServiceThatGoesAwayIsReachedAgainAndNeverEndsTheProgram) {
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  QTemporaryDir work;
  QFile replay(work.filePath(QStringLiteral("drive.jsonl")));
  ASSERT_TRUE(replay.open(QIODevice::WriteOnly));
  replay.write(ReplayDocuments());  // a new limit about every two seconds, looping
  replay.close();
  QProcess simulator;
  const QString port = StartSimulator(simulator, {QStringLiteral("--replay"), replay.fileName()});
  ASSERT_FALSE(port.isEmpty()) << "the simulator did not say where it listens";

  const std::filesystem::path socket = testsupport::SsipSocketPath("e2e-ssip");
  auto service = std::make_unique<testsupport::SsipStandIn>(socket, /*endAfterFirstText=*/true);
  test::ProgramCopy program;
  program.WriteSettings("[Option]\r\nAdress=http://127.0.0.1\r\nPort=" + port.toUtf8() +
                        "\r\nLanguage=en\r\nSystemVoice=1\r\n");
  QProcessEnvironment environment = QuietEnvironment(display);
  environment.insert(QStringLiteral("SPEECHD_ADDRESS"),
                     QStringLiteral("unix_socket:") + QString::fromStdString(socket.string()));
  program.Start(environment);
  const QString window = display.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
  ASSERT_FALSE(window.isEmpty()) << program.Output().toStdString();
  display.Click(window, 8 + 75 / 2, 108 + 22 / 2);  // Start
  ASSERT_FALSE(display.WaitForWindow(QStringLiteral("Dashwatch - Active"), kGenerousMs).isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return service->Texts().size() == 1; }, kGenerousMs))
      << program.Output().toStdString();
  EXPECT_EQ(service->Texts()[0], "Speed limit 60");

  // Restarted at once, before the next limit: the text that finds the old connection dead
  // goes out again on a new one, so the very next limit is said.
  service = std::make_unique<testsupport::SsipStandIn>(socket, /*endAfterFirstText=*/true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return service->Texts().size() == 1; }, kGenerousMs))
      << program.Output().toStdString();
  EXPECT_EQ(service->Texts()[0], "Speed limit 40");

  // Gone for good: three more limits come and go while the program polls on.
  QTest::qWait(8000);
  EXPECT_FALSE(display.WaitForWindow(QStringLiteral("Dashwatch - Active"), 500).isEmpty())
      << "the program ended: " << program.Output().toStdString();
  display.Close(window);
  EXPECT_EQ(program.WaitForExit(kGenerousMs), 0) << program.Output().toStdString();
  EXPECT_TRUE(program.ReadSettings().contains("\r\nSystemVoice=1\r\n"));
  simulator.terminate();
  simulator.waitForFinished();
}

// Started with SIGHUP and SIGINT ignored (nohup, a shell's background job): they stay
// ignored, and SIGTERM still ends the program as its close button does.
TEST(EndToEndSignalIgnoredAtStart, StaysIgnored) {
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  test::ProgramCopy program;
  program.Start(QuietEnvironment(display), [] {
    ::signal(SIGHUP, SIG_IGN);
    ::signal(SIGINT, SIG_IGN);
  });
  ASSERT_FALSE(display.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs).isEmpty())
      << program.Output().toStdString();

  program.Signal(SIGHUP);
  program.Signal(SIGINT);
  EXPECT_EQ(program.WaitForExit(1500), -1) << "an ignored signal ended the program";
  program.Signal(SIGTERM);
  EXPECT_EQ(program.WaitForExit(kGenerousMs), 0) << program.Output().toStdString();
}

// A save that fails at the end shows its box; a signal then (systemctl stop, a log-out)
// closes the box and the program ends with the exit code it has after the box.
TEST(EndToEnd, ShutdownSignalClosesTheSaveFailedBoxAndEnds) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make the settings file immutable";
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  test::ProgramCopy program;
  program.Start(QuietEnvironment(display));
  const QString window = display.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
  ASSERT_FALSE(window.isEmpty()) << program.Output().toStdString();
  const QString settings = program.SettingsPath();
  ASSERT_EQ(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), settings}), 0);

  program.Signal(SIGTERM);
  // The error box bears the window's title; the window itself is gone by then.
  QString box;
  const bool boxShown = QTest::qWaitFor(
      [&] {
        box = display.WaitForWindow(QStringLiteral("Dashwatch"), 200);
        return !box.isEmpty() && box != window;
      },
      kGenerousMs);
  QElapsedTimer sinceSignal;
  if (boxShown) {
    program.Signal(SIGTERM);
    sinceSignal.start();
  }
  const int exitCode = program.WaitForExit(5000);
  const qint64 endMs = sinceSignal.isValid() ? sinceSignal.elapsed() : -1;
  QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), settings});
  ASSERT_TRUE(boxShown) << program.Output().toStdString();
  EXPECT_EQ(exitCode, 0) << "still waiting for a hand on the box";
  std::cout << "ended " << endMs << " ms after the signal\n";
}

}  // namespace
}  // namespace dashwatch::app
