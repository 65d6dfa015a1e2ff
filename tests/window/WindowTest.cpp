// Drives the real window on the offscreen platform against a telemetry server on loopback,
// with a settings file of its own in a temporary directory.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "SlowResolver.h"
#include "TelemetryServer.h"
#include "TestProgramPlaces.h"
#include "UrlRecorder.h"
#include "settings/SettingsFile.h"
#include "texts/CoDriverTexts.h"
#include "texts/Languages.h"
#include "texts/ProgramTexts.h"
#include "window/AboutLink.h"
#include "window/CueBufferAllocationFailed.h"
#include "window/DashboardWindow.h"
#include "window/ErrorBox.h"
#include "window/FetchFailureTip.h"
#include "window/GroupTitleStyle.h"
#include "window/HandlerGuard.h"
#include "window/MessageBoxPresenter.h"

namespace dashwatch::window {
namespace {

// The worked example of the readouts: a document and the texts it shows.
constexpr const char* kWorkedExample =
    R"({"truck":{"speed":87.6543,"cruiseControlSpeed":80.0,"odometer":123456.78,)"
    R"("displayedGear":11,"engineRpm":1432.9,"fuel":432.6,"fuelCapacity":1400.0,)"
    R"("placement":{"x":-31234.5,"y":56.125,"z":-12345.25}},"navigation":{"speedLimit":90.0}})";

const std::string kBom = "\xEF\xBB\xBF";

// A drive's document: the speed, the limit, the truck's height and the cruise speed.
std::string Document(double speed, double limit, double height, double cruise = 80) {
  return "{\"truck\":{\"speed\":" + std::to_string(speed) +
         ",\"cruiseControlSpeed\":" + std::to_string(cruise) +
         R"(,"odometer":123456.78,"displayedGear":11,)"
         R"("engineRpm":1432.9,"fuel":432.6,"fuelCapacity":1400.0,"placement":{"x":1,"y":)" +
         std::to_string(height) + R"(,"z":2}},"navigation":{"speedLimit":)" +
         std::to_string(limit) + "}}";
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previous_ = SetMessageBoxPresenter(
        [this](const MessageBoxRequest& request) { boxes_.push_back(request); });
  }
  void TearDown() override {
    form_.reset();
    SetMessageBoxPresenter(previous_);
  }

  std::filesystem::path Directory() const { return dir_.path().toStdString(); }
  std::filesystem::path SettingsPath() const { return Directory() / "Dashwatch.ini"; }

  void WriteSettings(const std::string& bytes) const {
    std::ofstream(SettingsPath(), std::ios::binary) << bytes;
  }
  std::string ReadSettings() const {
    std::ifstream in(SettingsPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  DashboardWindow& Open() {
    form_ = std::make_unique<DashboardWindow>(Directory(), test::TestProgramPlaces());
    form_->show();
    return *form_;
  }
  // A window whose settings name the loopback server.
  DashboardWindow& OpenPolling(const std::string& moreOptions = {}) {
    WriteSettings("[Option]\nAdress=http://127.0.0.1\nPort=" + std::to_string(server_.Port()) +
                  "\n" + moreOptions);
    return Open();
  }

  template <typename Control = QWidget>
  Control* Find(const QString& name) const {
    auto* control = form_->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  QString Text(const QString& label) const { return Find<QLabel>(label)->text(); }
  QString Panel(int index) const { return Text(QStringLiteral("StatusPanel%1").arg(index)); }
  int Tag() const { return Find<QPushButton>("Button1")->property("Tag").toInt(); }
  bool Polling() const { return Find<QTimer>("Timer1")->isActive(); }
  int OuterHeight() const { return form_->frameGeometry().height(); }
  void Click(const QString& button) const {
    QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton);
  }
  static bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 10000);
  }
  QString Tip() const {
    return QTextDocumentFragment::fromHtml(Find("StatusPanel0")->toolTip()).toPlainText();
  }
  QString TelemetryUrl(int port) const {
    return QStringLiteral("http://127.0.0.1:%1/api/ets2/telemetry").arg(port);
  }

  // Each box stays open for a second, as long as a user takes to close it, and notes
  // whether a request was in flight and how many arrived meanwhile.
  struct WhileABoxIsOpen {
    bool requestInFlight = false;
    int requestsArrived = 0;
  };
  std::vector<WhileABoxIsOpen> boxesOpen_;
  void KeepBoxesOpenForASecond() {
    SetMessageBoxPresenter([this](const MessageBoxRequest& request) {
      boxes_.push_back(request);
      const int before = server_.Requests();
      const bool inFlight = form_->Polls().RequestInFlight();
      QTest::qWait(1000);
      boxesOpen_.push_back({inFlight, server_.Requests() - before});
    });
  }

  QTemporaryDir dir_;
  test::TelemetryServer server_;
  std::unique_ptr<DashboardWindow> form_;
  std::vector<MessageBoxRequest> boxes_;
  MessageBoxPresenter previous_;
};

// The widest texts the co-driver's panels show in the current language: the game's states,
// the rest stop hours away, the widest range marked short, and the slack alone.
QStringList WidestCoDriverTexts(bool miles) {
  using std::chrono::hours;
  using texts::CoDriverTexts;
  telemetry::TripReadings trip;
  std::vector<CoDriverTexts::Panel> panels;
  trip.connected = false;
  panels.push_back(CoDriverTexts::GamePanel(trip, {}));
  trip.connected = true;
  trip.paused = true;
  panels.push_back(CoDriverTexts::GamePanel(trip, {}));
  trip.paused = false;
  trip.untilRestStop = hours(99) + std::chrono::minutes(59);
  panels.push_back(CoDriverTexts::GamePanel(trip, {}));
  trip.litresPerKm = 0.1;
  trip.routeKm = 20000;
  for (const double litres : {999.0, 1400.0}) {  // 9990 km, and a range too wide to show
    trip.fuelLitres = litres;
    panels.push_back(CoDriverTexts::RangePanel(trip, {}, miles));
  }
  trip.jobRemaining = hours(1);
  const telemetry::GameSeconds routeTimes[] = {hours(100) + std::chrono::minutes(59), hours(200)};
  for (const telemetry::GameSeconds routeTime : routeTimes) {
    trip.routeTime = routeTime;  // late by 99:59, and by more than a clock shows
    panels.push_back(CoDriverTexts::RangePanel(trip, {true, false, true}, miles));
  }
  QStringList shown;
  for (const auto& panel : panels) shown << panel.text;
  return shown;
}

QString Caption(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  // The reader switch's caption wraps: the text without its line breaks.
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    return QString(button->text()).remove(u'\n');
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  return {};
}

TEST_F(WindowTest, ControlsSitWhereTheDesignPutsThem) {
  WriteSettings("[Option]\nSEVolume=50\nAdress=\nPort=\nBouyomichanPort=\n");
  Open();
  struct Design {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* caption;  // nullptr: not compared
  };
  const std::vector<Design> design = {
      {"SpeedButton1", "Form1", {416, 108, 66, 22}, "▲設定"},
      {"Road", "Form1", {100, 99, 10, 39}, ""},
      {"rpm", "Form1", {280, 104, 9, 29}, ""},
      {"Gear", "Form1", {216, 104, 9, 29}, ""},
      {"GroupBox1", "Form1", {8, 8, 289, 90}, "スピード（km/h）"},
      {"Speed", "GroupBox1", {35, 23, 99, 64}, " - "},
      {"Label4", "GroupBox1", {136, 23, 33, 64}, "/"},
      {"Limit", "GroupBox1", {175, 23, 99, 64}, " - "},
      {"GroupBox3", "Form1", {312, 8, 170, 90}, "クルーズコントロールの設定速度"},
      {"CCSpeed", "GroupBox3", {35, 23, 99, 64}, " - "},
      {"Button1", "Form1", {8, 108, 75, 22}, "開始"},
      {"Config", "Form1", {8, 144, 474, 329}, "各種設定"},
      {"GroupBox5", "Config", {14, 16, 460, 49}, "テレメトリサーバーアドレス"},
      {"TMSAddress", "GroupBox5", {11, 16, 438, 21}, ""},
      {"GroupBox6", "Config", {14, 71, 156, 49}, "テレメトリサーバーポート番号"},
      {"TMSPort", "GroupBox6", {11, 16, 134, 21}, ""},
      {"Bouyomichan", "Config", {14, 126, 187, 41}, "棒読みちゃんも使う （当ソフトと同じPC内限定)"},
      {"GroupBox7", "Config", {14, 173, 156, 49}, "棒読みちゃんポート番号"},
      {"BYCPort", "GroupBox7", {11, 16, 134, 21}, ""},
      {"Label1", "Config", {14, 228, 91, 13}, "効果音のボリューム"},
      {"VolumeLabel", "Config", {294, 231, 28, 13}, " 50%"},
      {"Volume", "Config", {14, 247, 318, 42}, nullptr},
      {"Button2", "Config", {350, 250, 113, 25}, "再生テスト"},
      {"SpeedOver", "Config", {14, 292, 227, 17}, "速度超過の効果音を鳴らす"},
      {"Panel1", "Config", {223, 71, 240, 149}, nullptr},
      {"Label2", "Panel1", {40, 8, 69, 25}, "Version"},
      {"Version", "Panel1", {136, 8, 54, 25}, "1.2.0J"},
      {"Label3", "Panel1", {12, 56, 221, 36}, nullptr},
      {"LinkLabel1", "Panel1", {60, 114, 107, 19}, nullptr},
  };
  for (const Design& d : design) {
    SCOPED_TRACE(d.name);
    const QWidget* control = Find(d.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), d.parent);
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label == nullptr) {
      EXPECT_EQ(control->geometry(), d.geometry);
    } else if (label->wordWrap()) {  // the copyright line wraps within its design width
      EXPECT_EQ(control->pos(), d.geometry.topLeft());
      EXPECT_EQ(control->width(), d.geometry.width());
    } else {  // labels keep their place and size themselves to their text
      EXPECT_EQ(control->pos(), d.geometry.topLeft());
      EXPECT_EQ(control->size(), label->sizeHint());
    }
    if (d.caption != nullptr) {
      EXPECT_EQ(Caption(control), QString::fromUtf8(d.caption));
    }
  }
  EXPECT_EQ(Find("SpeedButton1")->toolTip(), "設定画面のオン･オフ");
  EXPECT_EQ(Find("GroupBox1")->toolTip(), "トラックの速度 ／ 制限速度");
  EXPECT_EQ(Find("SpeedOver")->toolTip(), "この効果音はボリューム固定です");
  EXPECT_TRUE(Text("LinkLabel1").contains(test::TestProgramPlaces().aboutLink.text));

  const auto* volume = Find<QSlider>("Volume");
  EXPECT_EQ(volume->minimum(), 0);
  EXPECT_EQ(volume->maximum(), 100);
  EXPECT_EQ(volume->pageStep(), 10);
  EXPECT_EQ(volume->tickInterval(), 10);
  EXPECT_EQ(volume->value(), 50);

  // Tab order among the controls that take focus.
  const QStringList expectedOrder = {"Button1", "TMSAddress", "TMSPort", "Bouyomichan", "BYCPort",
                                     "Volume",  "LinkLabel1", "Button2", "SpeedOver"};
  QStringList order;
  QWidget* next = Find("Button1");
  for (int i = 0; i < 200 && order.size() < expectedOrder.size();
       ++i, next = next->nextInFocusChain()) {
    if (expectedOrder.contains(next->objectName()) && !order.contains(next->objectName())) {
      order << next->objectName();
    }
  }
  EXPECT_EQ(order, expectedOrder);
}

// Every caption whole inside its specified control, in every language, under the Linux style
// (Fusion) and Qt's own "Windows" style, which indents group box titles as the Windows
// release's style does where Windows draws no visual theme (Wine shows the same cut-off
// without the fix). Texts that show only later (Stop, the folded-out toggle, the status and
// gradient words) are measured against their controls too.
class CaptionFit {
 public:
  explicit CaptionFit(const QWidget* window) : window_(window) {}

  void GroupTitles() const {
    for (const QGroupBox* box : window_->findChildren<QGroupBox*>()) {
      if (!box->isVisibleTo(window_)) continue;
      SCOPED_TRACE(box->objectName().toStdString());
      QStyleOptionGroupBox option;
      option.initFrom(box);
      option.text = box->title();
      option.textAlignment = box->alignment();
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      option.lineWidth = 1;
      const QRect title =
          box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
      const QSize text = box->fontMetrics().size(Qt::TextShowMnemonic, box->title());
      EXPECT_GE(title.width(), text.width()) << box->title().toStdString();
      EXPECT_GE(title.height(), text.height());
      EXPECT_TRUE(box->rect().contains(title)) << title.x() << "," << title.width();
    }
  }

  void Buttons() const {
    for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(window_) || button->text().isEmpty()) continue;
      SCOPED_TRACE(button->objectName().toStdString());
      EXPECT_TRUE(ButtonFits(button, button->text())) << button->text().toStdString();
    }
  }

  // A push button's size hint has a style minimum (80 in Fusion) above some specified
  // widths; what matters is that the caption fits between the button's margins.
  static bool ButtonFits(const QAbstractButton* button, const QString& text) {
    if (qobject_cast<const QPushButton*>(button) != nullptr) {
      const int margins =
          2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      return button->fontMetrics().horizontalAdvance(text) + margins <= button->width();
    }
    auto* probe = const_cast<QAbstractButton*>(button);
    const QString shown = probe->text();
    probe->setText(text);
    const bool fits = probe->sizeHint().width() <= probe->width();
    probe->setText(shown);
    return fits;
  }

  void Labels() const {
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(window_)) continue;
      SCOPED_TRACE(label->objectName().toStdString());
      EXPECT_LE(label->geometry().right(), label->parentWidget()->rect().right());
    }
  }

  void Choices() const {
    for (const QComboBox* choice : window_->findChildren<QComboBox*>()) {
      if (!choice->isVisibleTo(window_)) continue;
      SCOPED_TRACE(choice->objectName().toStdString());
      for (int i = 0; i < choice->count(); ++i) {
        QStyleOptionComboBox option;
        option.initFrom(choice);
        option.currentText = choice->itemText(i);
        const QSize text(choice->fontMetrics().horizontalAdvance(choice->itemText(i)),
                         choice->fontMetrics().height());
        const QSize needed =
            choice->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, choice);
        EXPECT_LE(needed.width(), choice->width()) << choice->itemText(i).toStdString();
      }
    }
  }

  // A text shown later in a label: it must end before the next control on its row.
  static void WithinWidth(const QWidget* control, const QString& text, int width) {
    EXPECT_LE(control->fontMetrics().horizontalAdvance(text), width) << text.toStdString();
  }

 private:
  const QWidget* window_;
};

TEST_F(WindowTest, CaptionsFitTheirSpecifiedControlsInEveryLanguageUnderBothStyles) {
  for (const char* style : {"Fusion", "Windows"}) {
    UseApplicationStyle(QString::fromLatin1(style));
    for (const texts::Language& language : texts::ProgramLanguages()) {
      const std::string code(language.code);
      SCOPED_TRACE(std::string(style) + " " + code);
      WriteSettings("[Option]\nLanguage=" + code + "\n");
      Open();
      const CaptionFit fit(form_.get());
      fit.GroupTitles();
      fit.Buttons();
      fit.Labels();
      const auto* toggle = Find<QAbstractButton>("SpeedButton1");
      EXPECT_TRUE(CaptionFit::ButtonFits(toggle, DashboardWindow::tr("▼Settings")));
      EXPECT_TRUE(
          CaptionFit::ButtonFits(Find<QAbstractButton>("Button1"), DashboardWindow::tr("Stop")));
      // A drive's cycles: each gradient word, as drawn, keeps clear of the gear's number, at
      // its design size or a little smaller (Japanese always at its design size); the cruise
      // readout's "off" stays in its group.
      auto& cycle = static_cast<PollLoop::Cycle&>(*form_);
      const auto* road = Find<QLabel>("Road");
      const QWidget* gear = Find("Gear");
      for (const double height : {10.0, 5.0, 5.0}) {  // up, down, flat
        cycle.ShowFetched(Document(50, 60, height, 0), {}, {});
        SCOPED_TRACE(road->text().toStdString());
        EXPECT_EQ(road->size(), road->sizeHint());
        EXPECT_LE(road->x() + road->width() + 4, gear->x());
        EXPECT_LE(road->font().pixelSize(), 32);
        EXPECT_GE(road->font().pixelSize(), code == "ja" ? 32 : 22);
      }
      EXPECT_EQ(Text("CCSpeed"), texts::ProgramTexts::CruiseReadout("off"));
      fit.Labels();
      // The status texts stay in their panel.
      const auto* panel = Find<QLabel>("StatusPanel0");
      for (const char* status : {"Server Connected", "Server not found"}) {
        CaptionFit::WithinWidth(panel, texts::ProgramTexts::ConnectionStatus(status),
                                panel->contentsRect().width());
      }
      // The co-driver's two panels, with their widest texts in either unit.
      for (const bool miles : {false, true}) {
        for (const QString& text : WidestCoDriverTexts(miles)) {
          for (const char* name : {"StatusPanel3", "StatusPanel4"}) {
            const auto* coDriverPanel = Find<QLabel>(name);
            CaptionFit::WithinWidth(coDriverPanel, text, coDriverPanel->contentsRect().width());
          }
        }
      }
      Click("SpeedButton1");  // the settings panel too, and the caption in miles
      Find<QComboBox>("UnitsChoice")->setCurrentIndex(1);
      fit.GroupTitles();
      fit.Buttons();
      fit.Labels();
      fit.Choices();
      // The reader switch's caption wraps within its design height; the rows below the
      // panel end above the status bar.
      EXPECT_LE(Find("Bouyomichan")->sizeHint().height(), 41);
      EXPECT_LE(Find("MoreSettings")->geometry().bottom(), Find("StatusBar1")->y());
      // The options dialog lays itself out around its texts: none is cut either.
      Click("OptionsButton");
      auto* dialog = Find<QDialog>("OptionsDialog");
      EXPECT_TRUE(dialog->isVisible());
      const CaptionFit dialogFit(dialog);
      dialogFit.GroupTitles();
      dialogFit.Buttons();
      dialogFit.Choices();
      form_.reset();
    }
  }
  UseApplicationStyle();
}

TEST_F(WindowTest, WindowStartsStoppedFoldedInFixedAndOnTop) {
  Open();
  EXPECT_EQ(form_->windowTitle(), "Dashwatch");
  EXPECT_EQ(form_->frameGeometry().size(), QSize(498, 184));
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  const Qt::WindowFlags flags = form_->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(form_->windowIcon().isNull());
  EXPECT_EQ(form_->palette().color(QPalette::Window), form_->palette().color(QPalette::Button));
  EXPECT_TRUE(form_->testAttribute(Qt::WA_AlwaysShowToolTips));

  EXPECT_EQ(Tag(), 0);
  EXPECT_FALSE(Polling());
  EXPECT_EQ(Find<QTimer>("Timer1")->interval(), 200);
  EXPECT_FALSE(Find("Config")->isVisible());
  EXPECT_TRUE(Find("Bouyomichan")->isVisibleTo(Find("Config")));
  EXPECT_TRUE(Find("GroupBox7")->isVisibleTo(Find("Config")));

  // Five fixed panels docked to the bottom edge of the client area, inside the frame.
  const auto* bar = Find<QStatusBar>("StatusBar1");
  EXPECT_EQ(bar->geometry(), QRect(0, form_->height() - 19, form_->width(), 19));
  const int widths[] = {120, 100, 80, 50, 50};
  const Qt::Alignment alignments[] = {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignRight,
                                      Qt::AlignHCenter, Qt::AlignLeft};
  for (int i = 0; i < 5; ++i) {
    const auto* panel = Find<QLabel>(QStringLiteral("StatusPanel%1").arg(i));
    EXPECT_EQ(panel->width(), widths[i]) << i;
    EXPECT_EQ(panel->alignment() & Qt::AlignHorizontal_Mask, alignments[i]) << i;
  }
}

TEST_F(WindowTest, FontsResolveToInstalledFacesAtTheDesignPixelSizes) {
  Open();
  struct Expected {
    const char* control;
    const char* family;
    int pixelSize;
    bool bold;
  };
  const std::vector<Expected> fonts = {
      {"Speed", "IPAGothic", 64, true},        {"Limit", "IPAGothic", 64, true},
      {"Gear", "IPAGothic", 29, false},        {"rpm", "IPAGothic", 29, false},
      {"VolumeLabel", "IPAGothic", 13, false}, {"Road", "DejaVu Sans", 32, false},
      {"Button1", "DejaVu Sans", 11, false},   {"Version", "DejaVu Sans", 21, false},
      {"Label3", "DejaVu Sans", 15, false},
  };
  for (const Expected& e : fonts) {
    SCOPED_TRACE(e.control);
    const QFontInfo info(Find(e.control)->font());
    EXPECT_EQ(info.family(), e.family);
    EXPECT_EQ(info.pixelSize(), e.pixelSize);
    EXPECT_EQ(info.bold(), e.bold);
  }
}

TEST_F(WindowTest, FullCycleShowsTheWorkedExample) {
  server_.Serve(200, kWorkedExample);
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Text("Limit") == " 90"; }));

  EXPECT_EQ(Panel(0), "Server Connected");
  EXPECT_EQ(Text("Speed"), " 87");
  EXPECT_EQ(Text("CCSpeed"), " 80");
  EXPECT_EQ(Panel(2), "123456.8");
  EXPECT_EQ(Text("Gear"), "11");
  EXPECT_EQ(Text("rpm"), "1432 rpm");
  EXPECT_EQ(Panel(1), "  432 /  1400");
  EXPECT_EQ(Text("Road"), "上り坂");  // the first judgement: 56.12 above 0
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(WindowTest, StartAndStopSwitchCaptionsTagTimerAndPanels) {
  server_.Serve(200, kWorkedExample);
  OpenPolling();
  Click("Button1");
  EXPECT_EQ(form_->windowTitle(), "Dashwatch - Active");
  EXPECT_EQ(Caption(Find("Button1")), "停止");
  EXPECT_EQ(Tag(), 1);
  EXPECT_TRUE(Polling());
  EXPECT_FALSE(Find("SpeedButton1")->isEnabled());
  // Greyed, the toggle says what to do when hovered, in the window's language.
  EXPECT_EQ(Find("SpeedButton1")->toolTip(), "設定を開くには、先に「停止」を押してください");
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server Connected" && Text("Limit") == " 90"; }));
  Find<QLabel>("StatusPanel4")->setText("kept");

  Click("Button1");
  EXPECT_EQ(form_->windowTitle(), "Dashwatch");
  EXPECT_EQ(Caption(Find("Button1")), "開始");
  EXPECT_EQ(Tag(), 0);
  EXPECT_FALSE(Polling());
  EXPECT_TRUE(Find("SpeedButton1")->isEnabled());
  EXPECT_EQ(Find("SpeedButton1")->toolTip(), "設定画面のオン･オフ");
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(Panel(i), "") << i;
  }
  EXPECT_EQ(Panel(4), "kept");
  // The readout labels keep their texts until the next cycle writes them.
  EXPECT_EQ(Text("Speed"), " 87");
  EXPECT_EQ(Text("Limit"), " 90");
  EXPECT_EQ(Text("Gear"), "11");
}

// Each cycle starts one interval after the previous one ended, not after it began: with a
// server that takes 300 ms to answer, requests come at least 300 + 200 ms apart (less the
// timer's allowed earliness).
TEST_F(WindowTest, NextCycleStartsOneIntervalAfterTheLastEnded) {
  using namespace std::chrono_literals;
  server_.Serve(200, kWorkedExample);
  server_.SetDelay(300ms);
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return server_.Arrivals().size() >= 4; }));
  EXPECT_EQ(server_.MostOpen(), 1) << "cycles overlapped";
  const auto arrivals = server_.Arrivals();
  for (std::size_t i = 1; i < arrivals.size(); ++i) {
    EXPECT_GE(arrivals[i] - arrivals[i - 1], 450ms) << "between requests " << i << " and " << i + 1;
  }
}

TEST_F(WindowTest, FoldingFollowsTheHeightAloneAndStartFoldsIn) {
  Open();
  auto* speedButton = Find<QToolButton>("SpeedButton1");
  Click("SpeedButton1");
  EXPECT_EQ(OuterHeight(), DashboardWindow::kFoldedOutHeight);
  EXPECT_TRUE(Find("Config")->isVisible());
  EXPECT_TRUE(Find("MoreSettings")->isVisible());
  EXPECT_EQ(speedButton->text(), "▼設定");
  EXPECT_EQ(Find("StatusBar1")->geometry().bottom(), form_->height() - 1);
  EXPECT_TRUE(speedButton->isChecked());

  Click("Button1");  // Start folds in; the button keeps its pressed look
  EXPECT_EQ(OuterHeight(), 184);
  EXPECT_FALSE(Find("Config")->isVisible());
  EXPECT_FALSE(Find("MoreSettings")->isVisible());
  EXPECT_EQ(speedButton->text(), "▲設定");
  EXPECT_TRUE(speedButton->isChecked());
  Click("SpeedButton1");  // disabled while polling
  EXPECT_EQ(OuterHeight(), 184);

  Click("Button1");
  Click("SpeedButton1");  // released now, yet the height says fold out
  EXPECT_FALSE(speedButton->isChecked());
  EXPECT_EQ(OuterHeight(), DashboardWindow::kFoldedOutHeight);
  EXPECT_EQ(speedButton->text(), "▼設定");
  Click("SpeedButton1");
  EXPECT_EQ(OuterHeight(), 184);
  EXPECT_EQ(speedButton->text(), "▲設定");
}

TEST_F(WindowTest, NoAnswerShowsServerNotFoundAndPollingGoesOn) {
  server_.Serve(200, kWorkedExample);
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Text("Limit") == " 90"; }));

  server_.Serve(500, "");
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server not found"; }));
  EXPECT_EQ(Text("Speed"), " - ");
  EXPECT_EQ(Text("CCSpeed"), " - ");
  EXPECT_EQ(Text("Limit"), " - ");
  EXPECT_EQ(Text("Gear"), "11");
  EXPECT_EQ(Text("rpm"), "1432 rpm");
  EXPECT_EQ(Panel(1), "  432 /  1400");
  EXPECT_EQ(Panel(2), "123456.8");
  EXPECT_TRUE(Polling());

  server_.Serve(200, kWorkedExample);  // back without any action of the user
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server Connected" && Text("Speed") == " 87"; }));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(WindowTest, EscapedConversionErrorHaltsPollingUntilStopAndStart) {
  KeepBoxesOpenForASecond();
  server_.Serve(200, R"({"truck":{"speed":"87"}})");
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return !boxesOpen_.empty(); }));
  EXPECT_FALSE(boxesOpen_[0].requestInFlight);
  EXPECT_EQ(boxesOpen_[0].requestsArrived, 0);

  ASSERT_EQ(boxes_.size(), 1U);
  EXPECT_EQ(boxes_[0].text, "'\"87\"' は浮動小数点数ではありません.");
  EXPECT_EQ(boxes_[0].caption,
            ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
  EXPECT_EQ(boxes_[0].icon, QMessageBox::Critical);
  EXPECT_FALSE(Polling());
  EXPECT_EQ(Tag(), 1);
  EXPECT_EQ(Caption(Find("Button1")), "停止");
  EXPECT_EQ(form_->windowTitle(), "Dashwatch - Active");
  EXPECT_EQ(Panel(0), "Server Connected");

  // Halted: no cycle runs, even once the server sends a good document again.
  server_.Serve(200, kWorkedExample);
  const int requests = server_.Requests();
  QTest::qWait(1000);
  EXPECT_EQ(server_.Requests(), requests);

  Click("Button1");  // Stop while the look-up runs
  EXPECT_EQ(Tag(), 0);
  Click("Button1");  // Start
  ASSERT_TRUE(WaitFor([&] { return Text("Speed") == " 87"; }));
  EXPECT_TRUE(Polling());
  EXPECT_EQ(boxes_.size(), 1U);
}

// A box that a cycle raises runs an event loop of its own; the timer is off then, so no
// second cycle starts inside the first.
TEST_F(WindowTest, NoCycleStartsWhileACycleShowsABox) {
  const QString previousDirectory = QDir::currentPath();
  QDir::setCurrent(dir_.path());
  ASSERT_TRUE(QDir().mkpath("data"));
  std::ofstream("data/se2.wav", std::ios::binary) << std::string(200, 'x');  // > the buffer
  KeepBoxesOpenForASecond();
  server_.Serve(200, kWorkedExample);
  OpenPolling("SEVolume=50\nSEBufferSize=100\n");
  Click("Button1");
  const bool shown = WaitFor([&] { return !boxesOpen_.empty(); });
  QDir::setCurrent(previousDirectory);

  ASSERT_TRUE(shown);
  EXPECT_EQ(boxes_[0].caption, "エラー");  // the size message of the first cycle's cue
  EXPECT_FALSE(boxesOpen_[0].requestInFlight);
  EXPECT_EQ(boxesOpen_[0].requestsArrived, 0);
  EXPECT_TRUE(WaitFor([&] { return server_.Requests() >= 2; })) << "polling went on after it";
}

// A server that holds the request: the window stays live, and Stop drops the request at
// once. The cue steps run only after the reads, so no readout means no cue either.
TEST_F(WindowTest, StopDuringAHeldRequestAbandonsItAndShowsNothingOfIt) {
  server_.Serve(200, kWorkedExample);
  server_.Hold();
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return server_.Open() == 1; }));
  EXPECT_TRUE(form_->Polls().RequestInFlight());
  EXPECT_FALSE(Polling()) << "the timer runs during a cycle";

  Click("Button1");  // Stop while the look-up runs
  EXPECT_EQ(Tag(), 0);
  EXPECT_FALSE(form_->Polls().RequestInFlight());
  server_.Release();
  QTest::qWait(1000);
  EXPECT_EQ(Panel(0), "");
  EXPECT_EQ(Text("Speed"), " - ");
  EXPECT_EQ(Text("Limit"), " - ");
  EXPECT_EQ(server_.Requests(), 1) << "a later cycle started";
  EXPECT_FALSE(Polling());
}

// As the program runs: closing the window ends the message loop, then the shutdown steps
// run, while the server still holds the request.
TEST_F(WindowTest, ClosingDuringAHeldRequestShutsDownAtOnce) {
  server_.Hold();
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return server_.Open() == 1; }));
  QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
  QTimer stuck;  // should closing not end the loop
  stuck.callOnTimeout([] { QCoreApplication::quit(); });
  stuck.start(10000);
  QCoreApplication::exec();
  ASSERT_TRUE(stuck.isActive()) << "closing the window did not end the message loop";
  form_->ShutDown();

  EXPECT_FALSE(form_->Polls().RequestInFlight());
  EXPECT_EQ(server_.Open(), 1) << "the shutdown waited for the answer";
  EXPECT_NE(ReadSettings().find("\r\nPort=" + std::to_string(server_.Port()) + "\r\n"),
            std::string::npos);
}

// The worst lateness of a 5 ms timer in the window's event loop over the next durationMs.
qint64 WorstTimerLatenessMs(int durationMs) {
  constexpr int kIntervalMs = 5;
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 worst = 0;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.callOnTimeout([&] {
    const qint64 now = clock.elapsed();
    worst = std::max(worst, now - last - kIntervalMs);
    last = now;
  });
  QEventLoop loop;
  QTimer::singleShot(durationMs, &loop, &QEventLoop::quit);
  clock.start();
  tick.start(kIntervalMs);
  loop.exec();
  return worst;
}

// A server name that takes seconds to fail to resolve (a switched-off game PC, an mDNS
// name): the look-up outlives every 1 s connect limit, Stop and closing, and none of them
// waits for it on the window's thread. Generous bounds: waiting took the look-up's 5 s.
TEST_F(WindowTest, SlowNameLookUpNeverHoldsTheWindow) {
#ifndef DASHWATCH_SLOW_RESOLVER
  GTEST_SKIP() << "the slow name service is the Linux test program's own";
#else
  // Waits for the next request and into its look-up, well before its connect limit.
  const auto WaitForAFreshLookUp = [this] {
    ASSERT_TRUE(WaitFor([&] { return !form_->Polls().RequestInFlight(); }));
    ASSERT_TRUE(WaitFor([&] { return form_->Polls().RequestInFlight(); }));
    QTest::qWait(300);
    ASSERT_TRUE(form_->Polls().RequestInFlight());
  };
  WriteSettings("[Option]\nAdress=http://game-pc.slow-name.test\nPort=25555\n");
  Open();
  Click("Button1");
  // Three connect limits and the cycles after them.
  const qint64 worstLatenessMs = WorstTimerLatenessMs(3500);
  EXPECT_EQ(Panel(0), "Server not found");
  EXPECT_LT(worstLatenessMs, 1000);

  WaitForAFreshLookUp();
  QElapsedTimer clock;
  clock.start();
  Click("Button1");  // Stop while the look-up runs
  const qint64 stopMs = clock.elapsed();
  EXPECT_LT(stopMs, 1000);

  Click("Button1");  // Start
  WaitForAFreshLookUp();
  clock.restart();
  form_->close();
  form_->ShutDown();
  const qint64 closeMs = clock.elapsed();
  EXPECT_LT(closeMs, 1000);
  std::cout << "worst lateness " << worstLatenessMs << " ms, Stop " << stopMs << " ms, close "
            << closeMs << " ms with a " << test::kSlowResolveMs << " ms look-up\n";
#endif
}

TEST_F(WindowTest, ServerNotFoundSaysWhyInItsTooltip) {
  server_.Serve(404, "");
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server not found"; }));
  EXPECT_EQ(Tip(), "HTTP ステータス 404: " + TelemetryUrl(server_.Port()));

  server_.Serve(200, kWorkedExample);
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server Connected"; }));
  EXPECT_EQ(Find("StatusPanel0")->toolTip(), "");

  int closedPort = 0;
  {
    const test::TelemetryServer gone;
    closedPort = gone.Port();
  }
  Click("Button1");  // Stop, then another port
  EXPECT_EQ(Find("StatusPanel0")->toolTip(), "");
  Find<QLineEdit>("TMSPort")->setText(QString::number(closedPort));
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server not found"; }));
  EXPECT_EQ(Tip(), "接続を拒否されました: " + TelemetryUrl(closedPort));
}

TEST(FetchFailureTip, IsOneLineOfPlainText) {
  const QString tip =
      FetchFailureTip("malformed URL", "http://<b>host</b>/\r\nX: 1:80/api/ets2/telemetry");
  EXPECT_EQ(QTextDocumentFragment::fromHtml(tip).toPlainText(),
            "malformed URL: http://<b>host</b>/  X: 1:80/api/ets2/telemetry");
}

TEST_F(WindowTest, PositionOffEveryScreenOpensAtThePrimaryScreensTopLeft) {
  WriteSettings("[Window]\nLeft=5000\nTop=5000\n");
  Open();
  EXPECT_EQ(form_->pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
  EXPECT_NE(ReadSettings().find("Left=5000"), std::string::npos) << "changed before the save";
}

// A monitor unplugged while the program runs: a window that no screen shows any more goes
// where it would open, a reachable one stays. The test stands in for the unplugging: it
// moves the window off the offscreen platform's one screen and announces a screen's removal
// as Qt does.
TEST_F(WindowTest, ScreenRemovedMovesAnUnreachableWindowWhereItWouldOpen) {
  Open();
  const QPoint topLeft = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
  form_->move(5000, 5000);
  emit qGuiApp->screenRemoved(QGuiApplication::primaryScreen());
  EXPECT_TRUE(WaitFor([&] { return form_->pos() == topLeft; })) << form_->pos().x();

  form_->move(300, 200);
  emit qGuiApp->screenRemoved(QGuiApplication::primaryScreen());
  QCoreApplication::processEvents();
  EXPECT_EQ(form_->pos(), QPoint(300, 200));
}

TEST_F(WindowTest, VolumeLabelShowsThePositionOnlyOnceItMoves) {
  WriteSettings("[Option]\nSEVolume=50\n");
  Open();
  auto* volume = Find<QSlider>("Volume");
  EXPECT_EQ(Text("VolumeLabel"), " 50%");  // the design text, since the position stayed 50
  volume->setValue(50);
  EXPECT_EQ(Text("VolumeLabel"), " 50%");
  struct Case {
    int set;
    const char* shown;
  };
  for (const Case c :
       {Case{7, "7%"}, Case{100, "100%"}, Case{0, "0%"}, Case{50, "50%"}, Case{150, "100%"}}) {
    volume->setValue(c.set);
    EXPECT_EQ(Text("VolumeLabel"), c.shown) << c.set;
  }
}

TEST_F(WindowTest, SettingsAreLoadedIntoTheControlsAndSavedBackAtShutDown) {
  WriteSettings(
      "[Window]\nLeft=-20\nTop=30\n[Option]\nAdress=http://example.invalid\nPort=8080\n"
      "Bouyomichan=1\nBouyomichanPort=50002\nSEVolume=150\nSpeedOver=0\nSEBufferSize=0x20000\n");
  Open();
  EXPECT_EQ(form_->pos(), QPoint(-20, 30));
  EXPECT_EQ(Find<QLineEdit>("TMSAddress")->text(), "http://example.invalid");
  EXPECT_EQ(Find<QLineEdit>("TMSPort")->text(), "8080");
  EXPECT_TRUE(Find<QCheckBox>("Bouyomichan")->isChecked());
  EXPECT_EQ(Find<QLineEdit>("BYCPort")->text(), "50002");
  EXPECT_EQ(Find<QSlider>("Volume")->value(), 100);
  EXPECT_EQ(Text("VolumeLabel"), "100%");
  EXPECT_FALSE(Find<QCheckBox>("SpeedOver")->isChecked());
  EXPECT_EQ(form_->CueBufferSize(), 131072);
  EXPECT_NE(form_->Cues().CueBuffer(), nullptr);

  Find<QLineEdit>("TMSPort")->setText("9090");
  form_->move(12, 34);
  form_->ShutDown();
  EXPECT_EQ(ReadSettings(), kBom +
                                "[IniFile]\r\nRevision=1\r\n\r\n"
                                "[Window]\r\nLeft=12\r\nTop=34\r\n\r\n"
                                "[Option]\r\nAdress=http://example.invalid\r\nPort=9090\r\n"
                                "Bouyomichan=1\r\nBouyomichanPort=50002\r\nSEVolume=100\r\n"
                                "SEBufferSize=131072\r\nSpeedOver=0\r\n\r\n");
  EXPECT_EQ(form_->Cues().CueBuffer(), nullptr);
}

TEST_F(WindowTest, FirstStartWithoutSettingsShowsTheDefaults) {
  Open();
  EXPECT_EQ(form_->pos(), QPoint(0, 0));
  EXPECT_EQ(Find<QLineEdit>("TMSAddress")->text(), settings::kDefaultServerAddress);
  EXPECT_EQ(Find<QLineEdit>("TMSPort")->text(), "25555");
  EXPECT_EQ(Find<QSlider>("Volume")->value(), 100);
  EXPECT_EQ(Text("VolumeLabel"), "100%");
  EXPECT_TRUE(Find<QCheckBox>("SpeedOver")->isChecked());
  EXPECT_EQ(form_->CueBufferSize(), 1024000);
  EXPECT_EQ(ReadSettings(), kBom);
}

TEST_F(WindowTest, UnallocatableCueBufferShowsTheMemoryMessage) {
  WriteSettings("[Option]\nSEBufferSize=-1\n");
  EXPECT_THROW(Open(), CueBufferAllocationFailed);
  ASSERT_EQ(boxes_.size(), 1U);
  EXPECT_EQ(boxes_[0].caption, "エラー");
  EXPECT_EQ(boxes_[0].text, "メモリ確保に失敗しました。本ツールは起動できません。");
  EXPECT_EQ(boxes_[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes_[0].alwaysOnTop);
}

TEST_F(WindowTest, UnreadableSettingsStopStartUpAndKeepTheFile) {
  const std::string invalidUtf8 = "[Option]\nAdress=\xC3\x28\n";
  WriteSettings(invalidUtf8);
  EXPECT_THROW(Open(), settings::SettingsError);
  EXPECT_EQ(ReadSettings(), invalidUtf8);
}

TEST_F(WindowTest, FailedSaveAtShutdownShowsTheErrorBoxAndSkipsTheRest) {
  OpenPolling();
  Click("Button1");                          // closed while polling
  std::filesystem::remove_all(Directory());  // nowhere left to write the file
  RunGuarded([this] { form_->ShutDown(); });
  EXPECT_FALSE(Polling()) << "the box would go on delivering polls";
  ASSERT_EQ(boxes_.size(), 1U);
  EXPECT_TRUE(boxes_[0].text.contains("Dashwatch.ini")) << boxes_[0].text.toStdString();
  EXPECT_NE(form_->Cues().CueBuffer(), nullptr);  // the release was skipped
}

TEST_F(WindowTest, SoundTestAlternatesTheCues) {
  Open();
  Click("SpeedButton1");
  EXPECT_EQ(form_->Cues().TestCue(), sound::CueKind::LimitStartsOrDrops);
  Click("Button2");
  EXPECT_EQ(form_->Cues().TestCue(), sound::CueKind::LimitRisesOrEnds);
  Click("Button2");
  EXPECT_EQ(form_->Cues().TestCue(), sound::CueKind::LimitStartsOrDrops);
}

// A build that names the maker's page shows and opens it; until then the link is the guide
// that ships with the program, so it never leads to a placeholder.
TEST(ChooseAboutLink, MakersPageWhereSetOtherwiseTheShippedGuide) {
  const AboutLink page = ChooseAboutLink(QStringLiteral("https://maker.test/dashwatch"), true,
                                         "/opt/dw/share/doc/dashwatch/README.md");
  EXPECT_EQ(page.text, "https://maker.test/dashwatch");
  EXPECT_EQ(page.target, QUrl(QStringLiteral("https://maker.test/dashwatch")));
  const AboutLink guide = ChooseAboutLink(QStringLiteral("https://dashwatch.example.org/"), false,
                                          "/opt/dw/share/doc/dashwatch/README.md");
  EXPECT_EQ(guide.text, "README.md");
  EXPECT_EQ(guide.target,
            QUrl::fromLocalFile(QStringLiteral("/opt/dw/share/doc/dashwatch/README.md")));
}

TEST_F(WindowTest, LinkLabelOpensTheMakersPageOrTheGuideThatShipsWithTheBuild) {
  const AboutLink link = test::TestProgramPlaces().aboutLink;
  if (!DASHWATCH_MAKER_URL_SET) {
    // The tests run from the build's bin/, laid out as an installed copy: the guide is there.
    EXPECT_EQ(link.text, "README.md");
    EXPECT_TRUE(QFileInfo::exists(link.target.toLocalFile()))
        << link.target.toString().toStdString();
  }
  test::UrlRecorder recorder;
  QDesktopServices::setUrlHandler(link.target.scheme(), &recorder, "Open");
  Open();
  EXPECT_EQ(QTextDocumentFragment::fromHtml(Text("LinkLabel1")).toPlainText(), link.text);
  emit Find<QLabel>("LinkLabel1")->linkActivated(link.target.toString());
  QDesktopServices::unsetUrlHandler(link.target.scheme());
  EXPECT_EQ(recorder.opened, QList<QUrl>{link.target});
}

}  // namespace
}  // namespace dashwatch::window

namespace dashwatch::window {
namespace {

// The three unit systems, as the worked example shows them, and the choice switching them at
// once; what each writes in the settings file. The status bar's bare numbers name their units
// when hovered.
TEST_F(WindowTest, EachUnitSystemShowsItsReadoutsAndSwitchesAtOnce) {
  struct Shown {
    int choice;
    const char* title;
    const char* speed;
    const char* limit;
    const char* cruise;
    const char* odometer;
    const char* fuel;
    const char* fuelTip;
    const char* odometerTip;
    const char* saved;  // the last line of [Option]
  };
  const std::vector<Shown> table = {
      {0, "スピード（km/h）", " 87", " 90", " 80", "123456.8", "  432 /  1400",
       "燃料 ／ タンク容量（リットル）", "走行距離（km）", "SpeedOver=1"},
      {1, "スピード（mph）", " 54", " 56", " 50", "76712.5", "  432 /  1400",
       "燃料 ／ タンク容量（リットル）", "走行距離（マイル）", "Units=uk"},
      {2, "スピード（mph）", " 54", " 56", " 50", "76712.5", "  114 /   370",
       "燃料 ／ タンク容量（米ガロン）", "走行距離（マイル）", "Units=imperial"},
  };
  server_.Serve(200, kWorkedExample);
  OpenPolling("Units=imperial\n");
  EXPECT_EQ(Find<QComboBox>("UnitsChoice")->currentIndex(), 2);
  EXPECT_EQ(Text("Speed"), " - ");  // the texts before the first cycle stay
  EXPECT_EQ(Text("CCSpeed"), " - ");
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Text("Limit") == " 56"; }));  // 90 km/h
  for (const Shown& shown : table) {  // chosen while polling, in Preferences…
    SCOPED_TRACE(shown.saved);
    Find<QComboBox>("UnitsChoice")->setCurrentIndex(shown.choice);
    EXPECT_EQ(Find<QGroupBox>("GroupBox1")->title(), QString::fromUtf8(shown.title));
    EXPECT_EQ(Text("Speed"), shown.speed);
    EXPECT_EQ(Text("Limit"), shown.limit);
    EXPECT_EQ(Text("CCSpeed"), shown.cruise);
    EXPECT_EQ(Panel(2), shown.odometer);
    EXPECT_EQ(Panel(1), shown.fuel);
    EXPECT_EQ(Find("StatusPanel1")->toolTip(), QString::fromUtf8(shown.fuelTip));
    EXPECT_EQ(Find("StatusPanel2")->toolTip(), QString::fromUtf8(shown.odometerTip));
    form_->SaveSettings();
    EXPECT_NE(ReadSettings().find(std::string(shown.saved) + "\r\n\r\n"), std::string::npos);
  }
}

// The same drive sounds the same cues in km/h and in mph: the limit cue, the alarm's latch and
// the gradient's height after every cycle.
TEST_F(WindowTest, EveryUnitSoundsTheSameCues) {
  const std::vector<std::string> drive = {
      Document(50, 60, 10),      Document(62.9, 60, 10.2),  Document(63, 60, 10.1),
      Document(104, 104.6, 9.9), Document(108.5, 105, 9.5), Document(80, 0, 9.5),
  };
  struct State {
    int lastLimit;
    bool latched;
    float lastHeight;
    bool operator==(const State&) const = default;
  };
  std::vector<std::vector<State>> runs;
  for (const char* units : {"Units=metric\n", "Units=imperial\n"}) {
    SCOPED_TRACE(units);
    server_.Serve(200, drive[0]);
    OpenPolling(units);
    Click("Button1");
    std::vector<State> states;
    for (const std::string& document : drive) {
      const int before = server_.Requests();
      server_.Serve(200, document);
      ASSERT_TRUE(WaitFor([&] { return server_.Requests() >= before + 2; }));
      states.push_back({form_->LimitCue().LastLimit(), form_->OverSpeed().OverSpeedLatched(),
                        form_->Gradient().LastHeight()});
    }
    runs.push_back(states);
    form_.reset();
  }
  EXPECT_TRUE(runs[0] == runs[1]);
  EXPECT_TRUE(runs[0][2].latched);   // 63 over 60
  EXPECT_FALSE(runs[0][1].latched);  // 62.9 is not
  EXPECT_TRUE(runs[0][4].latched);   // 108 over 105
}

TEST_F(WindowTest, ALanguageChosenInThePanelChangesEveryTextAtOnceAndIsSaved) {
  server_.Serve(200, kWorkedExample);
  OpenPolling();
  Click("Button1");
  ASSERT_TRUE(WaitFor([&] { return Text("Road") == "上り坂"; }));
  Click("Button1");
  Click("SpeedButton1");
  auto* choice = Find<QComboBox>("LanguageChoice");
  EXPECT_EQ(choice->currentIndex(), 0);
  EXPECT_EQ(choice->itemText(0), "自動");
  choice->setCurrentIndex(choice->findData(QStringLiteral("en")));
  EXPECT_EQ(Caption(Find("Button1")), "Start");
  EXPECT_EQ(Caption(Find("SpeedButton1")), "▼Options");
  EXPECT_EQ(Caption(Find("GroupBox1")), "Speed (km/h)");
  EXPECT_EQ(Text("Road"), "Uphill");
  EXPECT_EQ(choice->itemText(0), "Automatic");
  EXPECT_EQ(choice->itemText(choice->findData(QStringLiteral("ja"))), "日本語");

  form_->ShutDown();
  EXPECT_NE(ReadSettings().find("SpeedOver=1\r\nLanguage=en\r\n\r\n"), std::string::npos);
  form_.reset();
  Open();
  EXPECT_EQ(Caption(Find("Button1")), "Start");
}

// A language this program does not have (a newer version's, a typo) counts as automatic, and
// so does a units word it does not know; neither is written back at shutdown.
TEST_F(WindowTest, UnknownLanguageAndUnitsReadAsAutomaticAndMetric) {
  WriteSettings("[Option]\nLanguage=xx\nUnits=furlongs\n");
  Open();
  EXPECT_EQ(Find<QComboBox>("LanguageChoice")->currentIndex(), 0);
  EXPECT_EQ(Find<QComboBox>("UnitsChoice")->currentIndex(), 0);
  EXPECT_EQ(Caption(Find("Button1")), "開始");  // the system's language, Japanese here
  form_->ShutDown();
  const std::string saved = ReadSettings();
  EXPECT_EQ(saved.find("Language"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("Units"), std::string::npos) << saved;
}

}  // namespace
}  // namespace dashwatch::window
