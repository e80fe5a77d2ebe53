/*
 * The screen print dialog RP1020 lets the user tick windows to print. Command6_Click prints each
 * ticked, enabled box whose preparation succeeds, in box order, and then unloads the dialog.
 * PrintScreenByName loads the named window and the sample page RP1030 and captures the window, one
 * picture per run of its list rows, plus the main window RP1010 once. It lays each pair out on the
 * sample page, grabs the page and prints all of that window's pages together. offer and leaveOut
 * set a box's preparation before the click; leaveOut also greys the box and lists its reason.
 */
#include "views/gui/screen_print_dialog.h"

#include "platform/gui/printing_service.h"
#include "platform/messages.h"
#include "platform/pauser.h"
#include "platform/work_scope.h"
#include "platform/printing.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/printed_pictures.h"
#include "kit/gui/twips.h"
#include "kit/gui/whole_text.h"
#include "run/run_state.h"
#include "views/gui/sample_page_layout.h"
#include "views/gui/view_grid.h"

namespace bv {

namespace {

// Indexed by check box: entry 0 goes with the hidden box 0 and entries 1 to 7 with the visible
// boxes, so PrintableWindowName(k) names box k's window.
const char* const kPrintable[] = {"RP1100", "RP1200", "RP1600", "RP1700",
                                  "RP3100", "RP4100", "RP4200", "RP4300"};

QPushButton* commandButton(const QString& name, const QString& text, const QColor& back,
                           int left, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }")
                       .arg(back.name()));
  // Every command button starts at the same top; showReasons moves them down once reasons are
  // shown.
  placeTwips(b, left, 2100, 1275, 360);
  return b;
}

}  // namespace

RP1020::RP1020(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RP1020"));
  setAttribute(Qt::WA_DeleteOnClose);
  setViewBackground(this, QColor(255, 255, 128));
  setFixedSize(px(4560), px(2550));
  Label1 = new QLabel(QStringLiteral("印刷する画面を選択して下さい。"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  // As wide as the boxes: the whole instruction with its "。".
  placeTwips(Label1, 180, 60, 4140, 210);
  for (int k = 0; k < 8; ++k) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("Check1_%1").arg(k));
    // Box 0 is placed far below the dialog's height and hidden; offer, leaveOut and prepare all
    // ignore it.
    if (k == 0) {
      placeTwips(box, 270, 3960, 4065, 210);
      box->hide();
    } else {
      // Boxes 1 to 7 are stacked 240 twips apart, so box 7 sits at 315 + 240 × 6 = 1755 twips.
      placeTwips(box, 255, 315 + 240 * (k - 1), 4065, 210);
    }
    Check1.add(k, box);
  }
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2->hide();
  Command6 = commandButton(QStringLiteral("Command6"), QStringLiteral("実行"),
                           QColor(255, 192, 128), 1770, this);
  Command2 = commandButton(QStringLiteral("Command2"), QStringLiteral("ｷｬﾝｾﾙ"),
                           QColor(192, 192, 255), 3150, this);
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(*this); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void RP1020::offer(int box, Preparation prepare) {
  if (box < 1 || box > 7) return;
  // offer makes a box that was left out printable again, but its reason stays listed under the
  // boxes, because reasons_ is never pruned.
  preparations_[static_cast<size_t>(box)] = std::move(prepare);
  Check1(box)->setEnabled(true);
  Check1(box)->setToolTip(QString());
}

void RP1020::leaveOut(int box, const QString& reason) {
  if (box < 1 || box > 7) return;
  // A preparation that always fails: even if the box were ticked again, prepare returns false and
  // nothing prints for it.
  preparations_[static_cast<size_t>(box)] = [] { return false; };
  Check1(box)->setChecked(false);
  Check1(box)->setEnabled(false);
  Check1(box)->setToolTip(reason);
  // Boxes left out for the same reason list it only once.
  if (!reasons_.contains(reason)) reasons_.append(reason);
  showReasons();
}

bool RP1020::prepare(int box) const {
  if (box < 1 || box > 7) return false;
  const Preparation& p = preparations_[static_cast<size_t>(box)];
  // A box with no preparation counts as ready; otherwise its preparation runs now, at print time,
  // and its result decides.
  return !p || p();
}

// The reasons take the room between the boxes and the buttons, which move down under them.
void RP1020::showReasons() {
  constexpr int kLeft = 255, kTop = 2010, kWidth = 4065, kGap = 90;
  Label2->setText(QStringLiteral("灰色の画面は印刷できません。\n") + reasons_.join(QLatin1Char('\n')));
  Label2->setFixedWidth(px(kWidth));
  // The label wraps at the fixed width, and heightForWidth gives the height its wrapped lines
  // need.
  const int height = Label2->heightForWidth(px(kWidth));
  Label2->setGeometry(px(kLeft), px(kTop), px(kWidth), height);
  Label2->show();
  const int buttonsTop = px(kTop) + height + px(kGap);
  for (QPushButton* b : {Command6, Command2}) b->move(b->x(), buttonsTop);
  // The new height keeps the design's 90-twip margin (2550 − 2460) under the buttons.
  setFixedSize(width(), buttonsTop + Command6->height() + px(2550 - 2460));
}

RP1030::RP1030(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("RP1030"));
  setWindowTitle(QStringLiteral("印刷見本"));
  setViewBackground(this, Qt::white);
  Picture1 = new QLabel(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture2 = new QFrame(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Image1 = new QLabel(Picture2);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Empty pictures lay the page out at the design's places before anything is captured.
  showPictures(QPixmap(), QPixmap());
}

void RP1030::showPictures(const QPixmap& mainWindow, const QPixmap& window) {
  const SamplePageLayout layout =
      LayOutSamplePage(mainWindow.deviceIndependentSize().toSize(), window.deviceIndependentSize().toSize(),
                       QSize(kWidestWindowPixels, kTallestWindowPixels));
  Picture1->setPixmap(mainWindow);
  Picture1->setGeometry(layout.mainPicture);
  Picture2->setGeometry(layout.frame);
  QPixmap shown = window;
  // The picture is rescaled only when the layout shrank it; otherwise it is shown as taken.
  if (!window.isNull() && layout.windowPicture != window.deviceIndependentSize().toSize()) {
    // Larger than the screen leaves the page: scaled down as a whole, never cut.
    shown = window.scaled(layout.windowPicture * window.devicePixelRatio(), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
    shown.setDevicePixelRatio(window.devicePixelRatio());
  }
  Image1->setPixmap(shown);
  Image1->setGeometry(QRect(QPoint(0, 0), layout.windowPicture));
  LayOutAt(this, layout.page);
}

QString PrintableWindowName(int checkBox) {
  return checkBox >= 0 && checkBox < 8 ? QString::fromLatin1(kPrintable[checkBox]) : QString();
}

void Command6_Click(RP1020& dialog) {
  int ticked = 0;
  for (QCheckBox* box : dialog.Check1.controls())
    ticked += box->isChecked() && box->isEnabled() ? 1 : 0;
  if (ticked == 0) {
    // During an automatic run the empty selection is not reported; the click just returns.
    if (!runState().autoRunFlag) messages::show(QStringLiteral("印刷する画面が選択されていません。"));
    return;
  }
  // Screen prints are always landscape, whatever orientation the results print set last.
  printing::settings().orientation = printing::Orientation::Landscape;
  dialog.hide();
  for (int k = 1; k <= 7; ++k) {
    // Each page is a new step: none begins once the program's end has been asked for (the
    // page under way is printed and told as without it).
    if (!work::mayBegin()) break;
    const QCheckBox* box = dialog.Check1(k);
    // prepare runs only for ticked, enabled boxes, so a preparation can still drop its page at the
    // last moment.
    if (box->isChecked() && box->isEnabled() && dialog.prepare(k))
      PrintScreenByName(PrintableWindowName(k));
  }
  // Unloaded once the click is done.
  forms::unloadLater(&dialog);
}

QPixmap CaptureWindow(QWidget* window) {
  if (!window) return QPixmap();
  QList<QPushButton*> hidden;
  // Only on the main window are its visible buttons hidden for the picture and shown again
  // afterwards; buttons that were already hidden stay hidden.
  if (window == forms::loaded(QStringLiteral("RP1010"))) {
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
      if (b->isVisible()) {
        b->hide();
        hidden.append(b);
      }
    }
  }
  // Each control is repainted and events are pumped so the picture holds the current drawing.
  for (QWidget* control : window->findChildren<QWidget*>()) control->repaint();
  window->raise();
  window->activateWindow();
  pauser::pumpEvents();
  const QPixmap picture = PrintedPicture(window);
  for (QPushButton* b : hidden) b->show();
  return picture;
}

void PrintScreenByName(const QString& name) {
  QWidget* window = forms::load(name);
  auto* page = forms::loadAs<RP1030>(QStringLiteral("RP1030"));
  if (!window || !page) return;
  QList<QPixmap> pages;
  {
    // The scope ends before printing, so the wait cursor covers only the capturing.
    const WorkScope work;  // the window's pictures are taken as work, under its wait cursor
    window->show();
    window->activateWindow();
    // A window whose lists hold more rows than they show gives a page for each run of them.
    const QList<QPixmap> pictures = PrintedPictures(window, [window] { return CaptureWindow(window); });
    // The main window is captured after the window's pictures and shared by all of its pages.
    const QPixmap mainWindow = CaptureWindow(forms::loaded(QStringLiteral("RP1010")));
    for (const QPixmap& picture : pictures) {
      page->showPictures(mainWindow, picture);
      // Under the main window, raised as far as its foot must to stay on the screen: placed
      // anew for each page, which grows with its window's picture.
      DockUnderMainWindow(page);
      page->show();
      // The grab is taken after the page has been laid out and docked for this picture.
      pages.append(page->grab());
    }
  }
  printing::PrintPages(pages, name);
  pauser::pause(200);
  pauser::pumpEvents();
}

}  // namespace bv
