#include "StartUp.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include <QApplication>

#include "AbruptExit.h"
#include "Dashboard.h"
#include "ProgramFolders.h"
#include "SingleInstance.h"
#include "platform/BrokenPipe.h"
#include "platform/ShutdownSignals.h"
#include "platform/StayOnTop.h"
#include "platform/TimeZoneOfTheStart.h"
#include "platform/UserRuntimeFolder.h"
#include "session/CueBufferAllocationFailed.h"
#include "settings/SettingsFile.h"
#include "window/ApplicationLook.h"
#include "window/DashboardWindow.h"
#include "window/ErrorBox.h"
#include "window/HandlerGuard.h"
#include "window/WindowActivation.h"

namespace dashwatch::app {

using window::DashboardWindow;
using window::RunGuarded;

namespace {

// How long a later start waits for a program that is ending to save and let go.
constexpr int kWaitForEndingMs = 10000;

// Whether this start goes on: a second start for the same settings file brings the running
// window forward and ends before it reads the settings or opens the sound device. Where no
// lock can be made at all the program runs unguarded, and says so.
bool ClaimOrHandOver(SingleInstance& instance) {
  SingleInstance::Claim claim = instance.TryClaim();
  if (claim == SingleInstance::Claim::kHeldByAnother) {
    if (instance.ActivateRunningProgram()) return false;
    // The program holding the lock is ending (its window has closed): start once it has
    // saved and let go. One that never lets go keeps the file; this start ends.
    claim = instance.TryClaim(kWaitForEndingMs);
    if (claim == SingleInstance::Claim::kHeldByAnother) {
      std::fprintf(stderr, "Dashwatch: another copy for these settings still runs; ending.\n");
      return false;
    }
  }
  if (claim == SingleInstance::Claim::kUnavailable) {
    std::fprintf(stderr, "Dashwatch: %s; running without the guard against a second copy.\n",
                 qUtf8Printable(instance.Problem()));
  }
  return true;
}

}  // namespace

void PrepareApplicationAttributes() {
  window::PrepareLookAttributes();
}

void PrepareApplication() {
  // The user's configuration folder is named after the program, whatever its file is called.
  QCoreApplication::setApplicationName(QStringLiteral("Dashwatch"));
  window::UseApplicationLook();
}

int RunApplication(int& argc, char** argv) {
  platform::IgnoreBrokenPipes();
  platform::KeepTimeZoneOfTheStart();
  PrepareApplicationAttributes();
  QApplication application(argc, argv);
  PrepareApplication();

  const std::filesystem::path settingsDirectory = ProgramSettingsDirectory();
  SingleInstance instance(settings::SettingsFilePath(settingsDirectory),
                          platform::UserRuntimeFolder());
  if (!ClaimOrHandOver(instance)) return 0;

  std::optional<Dashboard> dashboard;
  try {
    dashboard.emplace(settings::SettingsFilePath(settingsDirectory), PlacesOfThisCopy());
  } catch (const session::CueBufferAllocationFailed&) {
    return 1;  // the memory message has been shown
  } catch (...) {
    // The program is abandoned and no window is shown; its shutdown steps do not run.
    window::ShowErrorBox(std::current_exception());
    return 0;
  }
  DashboardWindow& window = dashboard->Window();
  platform::WatchShutdownRequests(
      window, [&window] { RunGuarded([&window] { window.SaveSettings(); }); },
      [&window] { RunGuarded([&window] { window.ShutDown(); }); });
  const ShutDownAtAbruptExit lostDisplay([&window] { window.ShutDown(); });
  platform::KeepAboveOtherPrograms(window);
  instance.ListenForLaterStarts([&window] { window::BringToFront(window); });
  // Once the window has closed for good a later start must not bring it back (that would
  // keep a program that is ending): from then on it waits for this one to end.
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &window,
                   [&instance] { instance.StopListening(); });
  window.show();
  QApplication::exec();
  instance.StopListening();
  RunGuarded([&window] { window.ShutDown(); });
  return 0;
}

}  // namespace dashwatch::app
