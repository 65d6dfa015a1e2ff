/*
 * Runs the real window over a temporary settings file and a loopback server, and gives the tests
 * their handles on it. SetUp swaps the message box presenter for one that records, Open assembles
 * translations, settings, session and window in that order, and TearDown takes the window down
 * first. The waits run the Qt event loop on the test's own thread, so poll cycles go on during
 * them. A test writes its settings before Open.
 */
#include "WindowHarness.h"

#include <fstream>
#include <iterator>

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include "TestProgramPlaces.h"
#include "WavImage.h"
#include "session/CueBufferAllocationFailed.h"
#include "texts/Languages.h"
#include "window/OwnMessageBox.h"

namespace dashwatch::window::test {

std::string Document(double speed, double limit, double height, double cruise) {
  return "{\"truck\":{\"speed\":" + std::to_string(speed) +
         ",\"cruiseControlSpeed\":" + std::to_string(cruise) +
         R"(,"odometer":123456.78,"displayedGear":11,)"
         R"("engineRpm":1432.9,"fuel":432.6,"fuelCapacity":1400.0,"placement":{"x":1,"y":)" +
         std::to_string(height) + R"(,"z":2}},"navigation":{"speedLimit":)" +
         std::to_string(limit) + "}}";
}

std::string SteadyDocument(int speed, int limit) {
  return R"({"truck":{"speed":)" + std::to_string(speed) +
         R"(,"cruiseControlSpeed":0,"odometer":1,"displayedGear":5,"engineRpm":1200,"fuel":100,)"
         R"("fuelCapacity":400,"placement":{"x":0,"y":10,"z":0}},"navigation":{"speedLimit":)" +
         std::to_string(limit) + "}}";
}

QString Caption(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    // The copy is needed because remove() edits the string in place and text() returns a
    // const-free temporary only by value.
    return QString(button->text()).remove(u'\n');
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  return {};
}

void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
              int sampleRate) {
  const std::vector<std::uint8_t> image = wavgen::MakeWavImage(samples, sampleRate);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()),
             static_cast<std::streamsize>(image.size()));
}

void WindowTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  // The presenter captures this fixture, so TearDown has to put the previous one back before the
  // fixture goes away.
  previous_ = SetMessageBoxPresenter(
      [this](const MessageBoxRequest& request) { boxes_.push_back(request); });
}

void WindowTest::TearDown() {
  // The window works on the session inside pieces_, so it must be gone before they are.
  form_.reset();
  pieces_.reset();
  SetMessageBoxPresenter(previous_);
  // Leaves the temporary directory before dir_ is destroyed with the fixture and removes it.
  if (!previousDirectory_.isEmpty()) QDir::setCurrent(previousDirectory_);
}

void WindowTest::WriteSettings(const std::string& bytes) const {
  std::ofstream(SettingsPath(), std::ios::binary) << bytes;
}

std::string WindowTest::ReadSettings() const {
  // A file that does not exist reads as an empty string, not as a failure.
  std::ifstream in(SettingsPath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path WindowTest::CueFolder() {
  // Only the first call notes the directory to return to; a second would otherwise note the
  // temporary one.
  if (previousDirectory_.isEmpty()) previousDirectory_ = QDir::currentPath();
  QDir::setCurrent(dir_.path());
  std::filesystem::create_directory(Directory() / "data");
  return Directory() / "data";
}

DashboardWindow& WindowTest::Open() {
  // A test may call Open again to restart the program: the old window goes before the session it
  // refers to is replaced.
  form_.reset();
  pieces_ = std::make_unique<SessionPieces>();
  // The settings are not loaded yet, so the system's languages alone decide here; a saved
  // Language=en takes effect in the steps after this.
  pieces_->translations.Use(texts::ChooseLanguage(QLocale::system().uiLanguages(), {}));
  const ProgramPlaces places = TestProgramPlaces();
  pieces_->settings.emplace(SettingsPath());
  try {
    pieces_->session.emplace(*pieces_->settings, pieces_->translations, places.sounds, steam_, carried_);
  } catch (const session::CueBufferAllocationFailed&) {
    // The box goes through the presenter, so it lands in boxes_ before the exception reaches the
    // test; form_ is still null then.
    ShowOwnMessageBox(DashboardWindow::MemoryMessage());
    throw;
  }
  form_ = std::make_unique<DashboardWindow>(*pieces_->session, places.aboutLink);
  form_->show();
  return *form_;
}

DashboardWindow& WindowTest::OpenPolling(const std::string& moreOptions) {
  // moreOptions lands at the end of [Option], so each of its lines brings its own line break.
  WriteSettings("[Option]\nAdress=http://127.0.0.1\nPort=" + std::to_string(server_.Port()) + "\n" +
                moreOptions);
  return Open();
}

QString WindowTest::Tip(const QString& control) const {
  return QTextDocumentFragment::fromHtml(Find(control)->toolTip()).toPlainText();
}

QTimer* WindowTest::PollTimer() const {
  auto* timer = Session().findChild<QTimer*>(QStringLiteral("Timer1"));
  EXPECT_NE(timer, nullptr);
  return timer;
}

bool WindowTest::Polling() const {
  return PollTimer()->isActive();
}

void WindowTest::Click(const QString& button) const {
  QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton);
}

bool WindowTest::WaitFor(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition, 10000);
}

QString WindowTest::TelemetryUrl(int port) {
  return QStringLiteral("http://127.0.0.1:%1/api/ets2/telemetry").arg(port);
}

void WindowTest::KeepBoxesOpenForASecond() {
  // The returned presenter is dropped on purpose: previous_ must keep the one from before SetUp. A
  // box enters boxes_ at once but boxesOpen_ only after its second is over, so a test that waits
  // for boxesOpen_ sees finished counts. With 3 requests before and 3 after, requestsArrived is 0.
  SetMessageBoxPresenter([this](const MessageBoxRequest& request) {
    boxes_.push_back(request);
    const int before = server_.Requests();
    const bool inFlight = Session().Polls().RequestInFlight();
    QTest::qWait(1000);
    boxesOpen_.push_back({inFlight, server_.Requests() - before});
  });
}

}  // namespace dashwatch::window::test
