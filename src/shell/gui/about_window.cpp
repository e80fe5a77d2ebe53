/*
 * Builds the borderless about window in twips and shows it in one of two ways: as the modeless
 * splash with its buttons hidden, or as the modal about box made taller to reveal the two buttons.
 * As the splash, one pass of pending events lets it paint. Clicks on the window, on the filtered
 * children or on either button close it, and closing clears its topmost state. The window deletes
 * itself on close and is found again by its registered name, which is how CloseAboutWindow reaches
 * the splash.
 */
#include "shell/gui/about_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "platform/pauser.h"
#include "platform/vb_strings.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/on_screen.h"
#include "shell/gui/shell_forms.h"
#include "kit/gui/twips.h"
#include "kit/gui/window_topmost.h"
#include "run/run_state.h"
#include "shell/update_check.h"

namespace bv {

namespace {

constexpr int kSplashHeight = 3390;  // twips; the buttons lie below it
constexpr int kAboutHeight = 4200;   // twips; the buttons in view
constexpr int kWidth = 6900;         // twips

// Word wrap lets the long notice in Label5 break inside its fixed twips box.
QLabel* textLabel(const char* name, const QString& text, QWidget* parent, const QString& style) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setStyleSheet(style);
  l->setWordWrap(true);
  return l;
}

// The window's border and rules are these 15-twip filled frames: three across and two down the
// sides.
void addLine(QWidget* parent, int index, int left, int top, int width, int height) {
  auto* line = new QFrame(parent);
  line->setObjectName(QStringLiteral("Line%1").arg(index));
  line->setStyleSheet(QStringLiteral("background:rgb(200,170,90);"));
  placeTwips(line, left, top, width, height);
}

}  // namespace

RP0100::RP0100(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("RP0100"));
  // The window is deleted when it closes, so no pointer to it may be used after close.
  setAttribute(Qt::WA_DeleteOnClose);
  // The window's load: its back colour and the version label.
  setStyleSheet(QStringLiteral("QDialog#RP0100{background:rgb(77,50,32);}"));
  // The window starts at splash height, which leaves the buttons (top 3510) below the visible
  // area; ShowAboutWindow makes it taller for the about box.
  LayOutAt(this, QSize(px(kWidth), px(kSplashHeight)));

  const QString light = QStringLiteral("color:rgb(240,225,190);background:transparent;");
  Picture1 = new QFrame(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setStyleSheet(QStringLiteral("QFrame#Picture1{background:rgb(40,24,12);}"));
  placeTwips(Picture1, 240, 240, kWidth - 480, 1500);
  BrevantVersionCom = textLabel("BrevantVersionCom", QStringLiteral("BrevantⅡ"), Picture1,
                                QStringLiteral("color:rgb(255,210,90);font-size:30px;"
                                               "font-weight:bold;background:transparent;"));
  placeTwips(BrevantVersionCom, 240, 150, kWidth - 960, 720);
  L_Version = textLabel("L_Version", QStringLiteral("Version 3.9"), Picture1, light);
  placeTwips(L_Version, 240, 930, 3000, 360);

  // 172 / 100 = 1.72, and the format "0.00" gives " Version 1.72".
  Label6 = textLabel("Label6",
                     QStringLiteral(" Version ") +
                         vb::Format(runState().versionNumber / 100.0, QStringLiteral("0.00")),
                     this, light);
  placeTwips(Label6, 240, 1860, 3600, 300);
  Label1 = textLabel("Label1", QStringLiteral("枠連オッズ分析・馬券購入支援ソフト"), this, light);
  placeTwips(Label1, 240, 2220, kWidth - 480, 300);
  Label5 = textLabel("Label5",
                     QStringLiteral("馬券の購入は自己の責任と判断で行って下さい。"
                                    "分析結果は的中を保証するものではありません。"),
                     this, light);
  placeTwips(Label5, 240, 2580, kWidth - 480, 600);
  addLine(this, 1, 120, 120, kWidth - 240, 15);
  addLine(this, 2, 120, 1800, kWidth - 240, 15);
  addLine(this, 3, 120, 3240, kWidth - 240, 15);
  addLine(this, 4, 120, 120, 15, 3135);
  addLine(this, 5, kWidth - 135, 120, 15, 3135);

  const char* captions[] = {"閉じる", "インターネットでバージョンのチェック"};
  const int lefts[] = {240, 1800};
  const int widths[] = {1440, 4860};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
    b->setObjectName(QStringLiteral("btnQuit_%1").arg(i));
    placeTwips(b, lefts[i], 3510, widths[i], 450);
    connect(b, &QPushButton::clicked, this, &QDialog::close);
    // btnQuit keeps each button under its index, and ShowAboutWindow walks it to hide or show
    // them.
    btnQuit.add(i, b);
  }
  // These three get the filter so that a release on them closes the window as well.
  for (QWidget* w : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Label1),
                     static_cast<QWidget*>(Label6)})
    w->installEventFilter(this);
}

void RP0100::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) close();
}

bool RP0100::eventFilter(QObject* watched, QEvent* event) {
  // A release of any mouse button closes the window here, not only the left one, and the event is
  // consumed.
  if (event->type() == QEvent::MouseButtonRelease) {
    close();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void RP0100::closeEvent(QCloseEvent* event) {
  ClearWindowTopmost(this);
  QDialog::closeEvent(event);
}

void ShowAboutWindow(bool withButtons) {
  RegisterShellForms();
  auto* about = forms::loadAs<RP0100>(QStringLiteral("RP0100"));
  // Keeps the laid-out width and raises the height to 4200 twips, so the buttons at 3510 to 3960
  // come into view.
  if (withButtons) LayOutAt(about, QSize(LaidOutSize(about).width(), px(kAboutHeight)));
  // Without a primary screen the window stays where it was laid out.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) MoveToMiddleOf(about, screen->geometry());
  for (QPushButton* b : about->btnQuit.controls()) b->setVisible(withButtons);
  if (withButtons) {
    about->exec();
  } else {
    about->show();
    pauser::pumpEvents();
  }
}

// Only GoOn lets the start continue; every other outcome gives false.
bool ICHeck() { return CheckForUpdateAtStart() == UpdateCheckEnd::GoOn; }

void CloseAboutWindow() {
  // Does nothing when no RP0100 is loaded, for example after a click has already closed the
  // splash.
  if (QWidget* about = forms::loaded(QStringLiteral("RP0100"))) about->close();
}

}  // namespace bv
