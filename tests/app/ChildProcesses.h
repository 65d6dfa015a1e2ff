#pragma once

#include <functional>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace dashwatch::app::test {

// Runs a tool to its end (at most timeoutMs) and gives what it printed; empty on failure.
QString RunTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment, int timeoutMs = 20000);

// Starts dashwatch-sim on a free loopback port with the options; gives the port, or empty
// text when the simulator did not say where it listens.
QString StartSimulator(QProcess& simulator, const QStringList& options);

// A virtual X display of its own (Xvfb picks a free display number), gone with the object.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Ready() const { return !name_.isEmpty(); }
  // The environment of a client of this display.
  QProcessEnvironment Environment() const;

  // The id of the first viewable window titled exactly title, or empty after timeoutMs.
  QString WaitForWindow(const QString& title, int timeoutMs) const;
  // Presses a key in the window, which gets the keyboard focus first.
  void PressKey(const QString& window, const QString& key) const;
  void Click(const QString& window, int x, int y) const;
  // Moves the window, as a user dragging it does; waits until it has moved.
  void Move(const QString& window, int x, int y) const;
  // Ends the X server at once, as a crash does.
  void Kill();
  // Asks the window to close, as a window manager's close button does.
  void Close(const QString& window) const;
  // Pings the window count times (see dashwatch-xtool); gives the worst round trip in ms,
  // or a negative number when a ping went unanswered.
  double WorstPingMs(const QString& window, int count, int gapMs) const;
  // A screenshot of the window.
  QImage Grab(const QString& window, const QString& path) const;
  // The window that has the keyboard focus (0 for none), and giving it to a window.
  unsigned long FocusedWindow() const;
  void Focus(const QString& window) const;
  // How many viewable windows are titled exactly title.
  int CountWindows(const QString& title) const;

 private:
  QProcess xvfb_;
  QString name_;
};

// A copy of the real executable in a directory of its own, where it looks for its
// settings file, started in the build's directory of sounds.
class ProgramCopy {
 public:
  ProgramCopy();
  ~ProgramCopy();
  ProgramCopy(const ProgramCopy&) = delete;
  ProgramCopy& operator=(const ProgramCopy&) = delete;

  QString Directory() const { return dir_.path(); }
  QString SettingsPath() const { return dir_.filePath(QStringLiteral("Dashwatch.ini")); }
  void WriteSettings(const QByteArray& bytes) const;
  QByteArray ReadSettings() const;

  // inChild runs in the new process before the program does (to set what it inherits).
  void Start(const QProcessEnvironment& environment, std::function<void()> inChild = {});
  // Sends the running program a signal (SIGTERM, SIGINT ...).
  void Signal(int signalNumber);
  // Waits for the end; gives the exit code, or -1 if it did not end normally in time.
  int WaitForExit(int timeoutMs);
  // Starts the same copy once more, beside the running one, and waits for that start to
  // end: its exit code, or -1 if it did not end normally in time.
  int RunAgain(const QProcessEnvironment& environment, int timeoutMs);
  QString Output();

 private:
  QTemporaryDir dir_;
  QProcess process_;
};

}  // namespace dashwatch::app::test
