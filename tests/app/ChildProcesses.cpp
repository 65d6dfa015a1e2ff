#include "ChildProcesses.h"

#include <signal.h>

#include <QFile>
#include <QRegularExpression>

namespace dashwatch::app::test {

QString RunTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment, int timeoutMs) {
  QProcess tool;
  tool.setProcessEnvironment(environment);
  tool.start(program, arguments);
  if (!tool.waitForFinished(timeoutMs) || tool.exitStatus() != QProcess::NormalExit ||
      tool.exitCode() != 0) {
    tool.kill();
    tool.waitForFinished();
    return {};
  }
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QString StartSimulator(QProcess& simulator, const QStringList& options) {
  simulator.start(QStringLiteral(DASHWATCH_SIM),
                  QStringList{QStringLiteral("--port"), QStringLiteral("0")} + options);
  QString port;
  while (port.isEmpty() && simulator.waitForReadyRead(20000)) {
    const auto match = QRegularExpression(QStringLiteral(R"(listening on http://[^:]+:(\d+)/)"))
                           .match(QString::fromUtf8(simulator.readAll()));
    port = match.captured(1);
  }
  return port;
}

VirtualDisplay::VirtualDisplay() {
  // -displayfd: Xvfb chooses a free display and prints its number once it accepts clients.
  xvfb_.start(QStringLiteral("Xvfb"),
              {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
               QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
               QStringLiteral("1024x768x24")});
  while (xvfb_.waitForReadyRead(20000)) {
    if (xvfb_.canReadLine()) {
      const QString number = QString::fromLatin1(xvfb_.readLine()).trimmed();
      if (!number.isEmpty()) {
        name_ = QStringLiteral(":") + number;
      }
      break;
    }
  }
}

VirtualDisplay::~VirtualDisplay() {
  xvfb_.terminate();
  if (!xvfb_.waitForFinished(5000)) {
    xvfb_.kill();
    xvfb_.waitForFinished();
  }
}

QProcessEnvironment VirtualDisplay::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), name_);
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // The program in Japanese, whose texts the tests read, unless a test says otherwise.
  environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ja"));
  return environment;
}

QString VirtualDisplay::WaitForWindow(const QString& title, int timeoutMs) const {
  return RunTool(QStringLiteral(DASHWATCH_XTOOL),
                 {QStringLiteral("wait-window"), title, QString::number(timeoutMs)}, Environment(),
                 timeoutMs + 5000);
}

void VirtualDisplay::PressKey(const QString& window, const QString& key) const {
  RunTool(
      QStringLiteral("xdotool"),
      {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window, QStringLiteral("key"), key},
      Environment());
}

void VirtualDisplay::Click(const QString& window, int x, int y) const {
  RunTool(
      QStringLiteral("xdotool"),
      {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), window,
       QString::number(x), QString::number(y), QStringLiteral("click"), QStringLiteral("1")},
      Environment());
}

void VirtualDisplay::Move(const QString& window, int x, int y) const {
  RunTool(QStringLiteral("xdotool"),
          {QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QString::number(x),
           QString::number(y)},
          Environment());
}

void VirtualDisplay::Kill() {
  xvfb_.kill();
  xvfb_.waitForFinished();
}

void VirtualDisplay::Close(const QString& window) const {
  RunTool(QStringLiteral(DASHWATCH_XTOOL), {QStringLiteral("close"), window}, Environment());
}

double VirtualDisplay::WorstPingMs(const QString& window, int count, int gapMs) const {
  const QString summary =
      RunTool(QStringLiteral(DASHWATCH_XTOOL),
              {QStringLiteral("ping"), window, QString::number(count), QString::number(gapMs)},
              Environment(), count * (gapMs + 10000) + 5000);
  const auto match = QRegularExpression(QStringLiteral(R"(worst_ms (\S+))")).match(summary);
  return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

QImage VirtualDisplay::Grab(const QString& window, const QString& path) const {
  RunTool(QStringLiteral("import"), {QStringLiteral("-window"), window, path}, Environment());
  return QImage(path);
}

unsigned long VirtualDisplay::FocusedWindow() const {
  return RunTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, Environment())
      .toULong(nullptr, 0);
}

void VirtualDisplay::Focus(const QString& window) const {
  RunTool(QStringLiteral("xdotool"),
          {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, Environment());
}

int VirtualDisplay::CountWindows(const QString& title) const {
  const QString ids =
      RunTool(QStringLiteral("xdotool"),
              {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
               QStringLiteral("^%1$").arg(QRegularExpression::escape(title))},
              Environment());
  return ids.isEmpty() ? 0 : static_cast<int>(ids.split(QLatin1Char('\n')).size());
}

ProgramCopy::ProgramCopy() {
  const QString copy = dir_.filePath(QStringLiteral("Dashwatch"));
  QFile::copy(QStringLiteral(DASHWATCH_EXE), copy);
  QFile::setPermissions(copy, QFile::permissions(QStringLiteral(DASHWATCH_EXE)));
}

ProgramCopy::~ProgramCopy() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished();
  }
}

void ProgramCopy::WriteSettings(const QByteArray& bytes) const {
  QFile file(SettingsPath());
  if (file.open(QIODevice::WriteOnly)) {
    file.write(bytes);
  }
}

QByteArray ProgramCopy::ReadSettings() const {
  QFile file(SettingsPath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ProgramCopy::Start(const QProcessEnvironment& environment, std::function<void()> inChild) {
  process_.setProcessEnvironment(environment);
  process_.setChildProcessModifier(std::move(inChild));
  // The sounds are found as data/se1.wav ... under the current directory.
  process_.setWorkingDirectory(QStringLiteral(DASHWATCH_SOUNDS_PARENT));
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(dir_.filePath(QStringLiteral("Dashwatch")), {});
  process_.waitForStarted();
}

void ProgramCopy::Signal(int signalNumber) {
  ::kill(static_cast<pid_t>(process_.processId()), signalNumber);
}

int ProgramCopy::WaitForExit(int timeoutMs) {
  if (!process_.waitForFinished(timeoutMs) || process_.exitStatus() != QProcess::NormalExit) {
    return -1;
  }
  return process_.exitCode();
}

int ProgramCopy::RunAgain(const QProcessEnvironment& environment, int timeoutMs) {
  QProcess again;
  again.setProcessEnvironment(environment);
  again.setWorkingDirectory(QStringLiteral(DASHWATCH_SOUNDS_PARENT));
  again.start(dir_.filePath(QStringLiteral("Dashwatch")), {});
  if (!again.waitForFinished(timeoutMs) || again.exitStatus() != QProcess::NormalExit) {
    again.kill();
    again.waitForFinished();
    return -1;
  }
  return again.exitCode();
}

QString ProgramCopy::Output() {
  return QString::fromUtf8(process_.readAll());
}

}  // namespace dashwatch::app::test
