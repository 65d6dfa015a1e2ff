// Builds the controls of TForm1 as the window's design places them: positions and sizes
// in pixels within the parent's client area, never rescaled.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "AppFonts.h"
#include "AppIcon.h"
#include "TForm1.h"

namespace dashwatch::app {

namespace {

// Returns the same pointer in its own type, so that creation, parenting and placing fit in one
// expression. The rectangle is relative to the parent given to the constructor, and that parent
// owns the control.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QString& text) {
  auto* label = Place(new QLabel(text, parent), name, left, top, width, height);
  // QLabel centres its text vertically by default; top alignment keeps the text at the design's
  // position when the label is taller than its font.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

void PaintTextBlack(QWidget* widget) {
  // Works on a copy and changes one role, so the widget keeps its other colours.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  widget->setPalette(palette);
}

// The big readouts: "ＭＳ ゴシック", 64 px, bold, black.
QLabel* MakeBigReadout(QWidget* parent, const char* name, int left, const QString& text,
                       int width) {
  // Top and height are the same for each big readout, so they stand on one line. The width is
  // provisional, since AutoSizeLabels replaces it.
  QLabel* label = MakeLabel(parent, name, left, 23, width, 64, text);
  label->setFont(DesignFont(kMsGothic, 64, true));
  PaintTextBlack(label);
  return label;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& title) {
  return Place(new QGroupBox(title, parent), name, left, top, width, height);
}

// The fixed left edge of 11 leaves equal margins when the width is the group box's less 22: 460
// gives 438, and 156 gives 134.
QLineEdit* MakeEdit(QWidget* parent, const char* name, int width) {
  return Place(new QLineEdit(parent), name, 11, 16, width, 21);
}

}  // namespace

// Must run before the rest of the constructor: SetOuterSize, ConnectHandlers and LoadSettings use
// the control pointers filled here.
void TForm1::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Dashwatch"));
  setWindowIcon(AppIcon());
  // With CustomizeWindowHint only the listed decorations are asked for, so there is no maximize
  // button on a window whose size is fixed.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setFont(DesignFont(kTahoma, 11));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);

  BuildReadouts();
  Button1 = Place(new QPushButton(QStringLiteral("開始"), this), "Button1", 8, 108, 75, 22);
  // The tag holds the polling state: Button1Click starts polling at 0 and stops it otherwise.
  Button1->setProperty("Tag", 0);
  BuildConfig();
  BuildStatusBar();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Only the interval is set; the timer stays off until Button1Click starts it.
  Timer1->setInterval(kPollInterval);
  SetTabOrder();
  AutoSizeLabels();
}

// Has to come after the builders, because it dereferences their labels and measures text in the
// fonts they set. Labels whose text changes later are fitted again by SetLabelText.
void TForm1::AutoSizeLabels() {
  // The design's labels size themselves to their text in their font; the substitute faces
  // are wider or narrower than the design's, so the sizes come from the text, the
  // positions from the design. The copyright line wraps within its width.
  for (QLabel* label : {Road, rpm, Gear, Speed, Label4, Limit, CCSpeed, Label1, VolumeLabel, Label2,
                        Version, LinkLabel1}) {
    label->adjustSize();
  }
  Label3->resize(Label3->width(), Label3->heightForWidth(Label3->width()));
}

void TForm1::BuildReadouts() {
  SpeedButton1 = Place(new QToolButton(this), "SpeedButton1", 416, 108, 66, 22);
  SpeedButton1->setCheckable(true);
  // Clicking the button leaves the keyboard focus where it was, and the button has no place in
  // SetTabOrder's chain.
  SpeedButton1->setFocusPolicy(Qt::NoFocus);
  SpeedButton1->setToolTip(QStringLiteral("設定画面のオン･オフ"));

  Road = MakeLabel(this, "Road", 100, 99, 10, 39, {});
  Road->setFont(DesignFont(kTahoma, 32));
  rpm = MakeLabel(this, "rpm", 280, 104, 9, 29, {});
  rpm->setFont(DesignFont(kUiGothic, 29));
  Gear = MakeLabel(this, "Gear", 216, 104, 9, 29, {});
  Gear->setFont(DesignFont(kUiGothic, 29));

  GroupBox1 = MakeGroupBox(this, "GroupBox1", 8, 8, 289, 90, QStringLiteral("スピード（km/h）"));
  GroupBox1->setToolTip(QStringLiteral("トラックの速度 ／ 制限速度"));
  // CheckOverSpeed reads the texts of Speed and Limit back from these labels, so " - " is what it
  // gets until Show replaces it. Positions count from the group box: left 35 here is 43 in the
  // window.
  Speed = MakeBigReadout(GroupBox1, "Speed", 35, QStringLiteral(" - "), 99);
  Label4 = MakeBigReadout(GroupBox1, "Label4", 136, QStringLiteral("/"), 33);
  Limit = MakeBigReadout(GroupBox1, "Limit", 175, QStringLiteral(" - "), 99);

  GroupBox3 = MakeGroupBox(this, "GroupBox3", 312, 8, 170, 90,
                           QStringLiteral("クルーズコントロールの設定速度"));
  CCSpeed = MakeBigReadout(GroupBox3, "CCSpeed", 35, QStringLiteral(" - "), 99);
}

void TForm1::BuildConfig() {
  Config = MakeGroupBox(this, "Config", 8, 144, 474, 329, QStringLiteral("各種設定"));
  // Matches the folded-in height the constructor sets next. Without a window frame the status bar
  // would start at 184 - 19 = 165, so a strip of this box, whose top is 144, would otherwise show
  // above it.
  Config->hide();

  GroupBox5 = MakeGroupBox(Config, "GroupBox5", 14, 16, 460, 49,
                           QStringLiteral("テレメトリサーバーアドレス"));
  TMSAddress = MakeEdit(GroupBox5, "TMSAddress", 438);
  GroupBox6 = MakeGroupBox(Config, "GroupBox6", 14, 71, 156, 49,
                           QStringLiteral("テレメトリサーバーポート番号"));
  TMSPort = MakeEdit(GroupBox6, "TMSPort", 134);

  // Carried from the settings file back into it only; never shown.
  Bouyomichan =
      Place(new QCheckBox(QStringLiteral("棒読みちゃんも使う （当ソフトと同じPC内限定)"), Config),
            "Bouyomichan", 14, 126, 187, 41);
  Bouyomichan->hide();
  GroupBox7 =
      MakeGroupBox(Config, "GroupBox7", 14, 173, 156, 49, QStringLiteral("棒読みちゃんポート番号"));
  // Hides BYCPort along with its box; LoadSettings and SaveSettings still set and read its text.
  GroupBox7->hide();
  BYCPort = MakeEdit(GroupBox7, "BYCPort", 134);

  Label1 = MakeLabel(Config, "Label1", 14, 228, 91, 13, QStringLiteral("効果音のボリューム"));
  // This text must agree with the slider's starting value below. If the settings file also holds
  // 50, valueChanged does not fire on loading and this text stays.
  VolumeLabel = MakeLabel(Config, "VolumeLabel", 294, 231, 28, 13, QStringLiteral(" 50%"));
  VolumeLabel->setFont(DesignFont(kMsGothic, 13));
  PaintTextBlack(VolumeLabel);
  Volume = Place(new QSlider(Qt::Horizontal, Config), "Volume", 14, 247, 318, 42);
  // LoadSettings relies on this range to clamp the stored volume: 150 becomes 100, and -5 becomes
  // 0.
  Volume->setRange(0, 100);
  Volume->setPageStep(10);
  Volume->setTickInterval(10);
  Volume->setTickPosition(QSlider::TicksBelow);
  // No handler is connected yet, so this does not reach VolumeChange.
  Volume->setValue(50);

  Button2 =
      Place(new QPushButton(QStringLiteral("再生テスト"), Config), "Button2", 350, 250, 113, 25);
  SpeedOver = Place(new QCheckBox(QStringLiteral("速度超過の効果音を鳴らす"), Config), "SpeedOver",
                    14, 292, 227, 17);
  SpeedOver->setToolTip(QStringLiteral("この効果音はボリューム固定です"));
  BuildAboutBox(Config);
}

void TForm1::BuildAboutBox(QWidget* config) {
  Panel1 = Place(new QFrame(config), "Panel1", 223, 71, 240, 149);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Label2 and Version inherit this font; Label3 and LinkLabel1 set their own.
  Panel1->setFont(DesignFont(kTahoma, 21));
  Label2 = MakeLabel(Panel1, "Label2", 40, 8, 69, 25, QStringLiteral("Version"));
  Version = MakeLabel(Panel1, "Version", 136, 8, 54, 25, QStringLiteral(DASHWATCH_VERSION_TEXT));
  Label3 = MakeLabel(Panel1, "Label3", 12, 56, 221, 36, QStringLiteral(DASHWATCH_COPYRIGHT));
  Label3->setFont(DesignFont(kTahoma, 15));
  Label3->setWordWrap(true);

  const QString url = QStringLiteral(DASHWATCH_MAKER_URL);
  // Escaping keeps characters such as & or quotes in the address from breaking the markup; the
  // label shows the address as its own link text.
  LinkLabel1 = MakeLabel(Panel1, "LinkLabel1", 60, 114, 107, 19,
                         QStringLiteral("<a href=\"%1\">%1</a>").arg(url.toHtmlEscaped()));
  LinkLabel1->setTextFormat(Qt::RichText);
  // Keyboard access also lets the label take focus, which its place in the tab chain needs.
  LinkLabel1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // If QLabel opened the link itself it would not emit linkActivated, and LinkLabel1Click would
  // not run.
  LinkLabel1->setOpenExternalLinks(false);
  // The window's font, not the panel's: the link's design height (19) holds no 21 px text.
  LinkLabel1->setFont(DesignFont(kTahoma, 11));
}

void TForm1::BuildStatusBar() {
  struct PanelDesign {
    int width;
    Qt::Alignment alignment;
  };
  // The order is fixed by Show, which writes connection status, fuel and odometer to indexes 0, 1
  // and 2. The widths add up to 400, within the window's 498.
  static constexpr std::array<PanelDesign, 5> kPanels = {{
      {120, Qt::AlignHCenter},
      {100, Qt::AlignHCenter},
      {80, Qt::AlignRight},
      {50, Qt::AlignHCenter},
      {50, Qt::AlignLeft},
  }};
  // The window has no layout, so DockStatusBar positions the bar whenever the size is fitted or
  // changes.
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setFont(QApplication::font("QStatusBar"));
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    auto* panel = new QLabel(StatusBar1);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFixedWidth(kPanels[i].width);
    // The table gives only the horizontal part; vertical centring is added for every panel.
    panel->setAlignment(kPanels[i].alignment | Qt::AlignVCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->addWidget(panel);
    StatusPanels[i] = panel;
  }
}

// Needs the controls built, as it copies their pointers. Qt skips hidden widgets when tabbing, so
// Button1 is the only stop while Config is folded away.
void TForm1::SetTabOrder() {
  // Window: Button1, Config, GroupBox1, GroupBox3; within Config: GroupBox5, GroupBox6,
  // Bouyomichan, GroupBox7, Volume, Panel1, Button2, SpeedOver. Only the focusable
  // controls inside them take part.
  const std::array<QWidget*, 9> chain = {Button1, TMSAddress, TMSPort, Bouyomichan, BYCPort,
                                         Volume,  LinkLabel1, Button2, SpeedOver};
  // Each call links one neighbouring pair, front to back, so nine controls take eight calls. A
  // control added to the chain also needs the array size raised.
  for (std::size_t i = 1; i < chain.size(); ++i) {
    setTabOrder(chain[i - 1], chain[i]);
  }
}

}  // namespace dashwatch::app
