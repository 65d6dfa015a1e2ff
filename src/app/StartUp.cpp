#include "StartUp.h"

#include <cstdio>
#include <exception>
#include <memory>

#include <QApplication>

#include "AbruptExit.h"
#include "AppFonts.h"
#include "AppIcon.h"
#include "BrokenPipe.h"
#include "CueBufferAllocationFailed.h"
#include "DashboardWindow.h"
#include "ErrorBox.h"
#include "GroupTitleStyle.h"
#include "HandlerGuard.h"
#include "ProgramFolders.h"
#include "ShutdownSignals.h"
#include "SingleInstance.h"
#include "StayOnTop.h"
#include "UserRuntimeFolder.h"
#include "WindowActivation.h"
#include "settings/SettingsFile.h"

namespace dashwatch::app {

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
  // The design's sizes are pixels at 96 dpi: fonts are set in pixels.
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
#ifdef _WIN32
  // Windows stretches a 96-dpi program by the monitor's scale (125 %, 150 %); the window
  // grows by the same factor, per monitor, so the layout keeps its proportions.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#else
  // A screen only a little denser than 96 dpi keeps a scale factor of 1.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
#endif
}

void PrepareApplication() {
  // The user's configuration folder is named after the program, whatever its file is called.
  QCoreApplication::setApplicationName(QStringLiteral("Dashwatch"));
  RegisterFontSubstitutes();
  UseApplicationStyle();
  QApplication::setWindowIcon(AppIcon());
}

int RunApplication(int& argc, char** argv) {
  IgnoreBrokenPipes();
  PrepareApplicationAttributes();
  QApplication application(argc, argv);
  PrepareApplication();

  const std::filesystem::path settingsDirectory = ProgramSettingsDirectory();
  SingleInstance instance(settings::SettingsFilePath(settingsDirectory), UserRuntimeFolder());
  if (!ClaimOrHandOver(instance)) return 0;

  std::unique_ptr<DashboardWindow> form;
  try {
    form = std::make_unique<DashboardWindow>(settingsDirectory);
  } catch (const CueBufferAllocationFailed&) {
    return 1;  // the memory message has been shown
  } catch (...) {
    // The window is abandoned and never shown; its shutdown steps do not run.
    ShowErrorBox(std::current_exception());
    return 0;
  }
  DashboardWindow& window = *form;
  WatchShutdownRequests(
      window, [&window] { RunGuarded([&window] { window.SaveSettings(); }); },
      [&window] { RunGuarded([&window] { window.ShutDown(); }); });
  const ShutDownAtAbruptExit lostDisplay([&window] { window.ShutDown(); });
  KeepAboveOtherPrograms(window);
  instance.ListenForLaterStarts([&window] { BringToFront(window); });
  // Once the window has closed for good a later start must not bring it back (that would
  // keep a program that is ending): from then on it waits for this one to end.
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &window,
                   [&instance] { instance.StopListening(); });
  form->show();
  QApplication::exec();
  instance.StopListening();
  RunGuarded([&form] { form->ShutDown(); });
  return 0;
}

}  // namespace dashwatch::app
