#include "views/gui/results_print_window.h"

#include "platform/gui/printing_service.h"
#include "platform/printing.h"
#include "platform/messages.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/key_press_filter.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/on_screen.h"
#include "kit/gui/printed_pictures.h"
#include "kit/gui/text_selection.h"
#include "kit/gui/twips.h"
#include "kit/gui/window_topmost.h"

namespace bv {

namespace {

const QString kName = QStringLiteral("RP0900");

QLabel* addLabel(RP0900* w, int index, const QString& text, int left, int top, int width,
                 int height) {
  auto* l = new QLabel(text, w);
  l->setObjectName(QStringLiteral("ZZZ_Label_%1").arg(index));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placeTwips(l, left, top, width, height);
  w->ZZZ_Label.add(index, l);
  return l;
}

}  // namespace

RP0900::RP0900(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(kName);
  setWindowTitle(QStringLiteral("BrevantⅡ印刷確認"));
  setAttribute(Qt::WA_DeleteOnClose);
  LayOutAt(this, QSize(px(4695), px(1050)));
  addLabel(this, 0, QStringLiteral("印刷方向"), 60, 210, 1095, 225);
  const char* const orientations[] = {"横長", "縦長"};
  for (int i = 0; i < 2; ++i) {
    auto* op = new QRadioButton(QString::fromUtf8(orientations[i]), this);
    op->setObjectName(QStringLiteral("Op_%1").arg(i));
    placeTwips(op, 810, i == 0 ? 30 : 360, 1425, 255);
    Op.add(i, op);
  }
  Op(0)->setChecked(true);
  addLabel(this, 1, QStringLiteral("拡大縮小"), 2490, 60, 2205, 225);
  Text1 = new QLineEdit(QStringLiteral("100"), this);
  Text1->setObjectName(QStringLiteral("Text1"));
  // Digits only, at most the three of the largest zoom.
  InstallNumericKeyFilter(Text1);
  Text1->setMaxLength(3);
  placeTwips(Text1, 3330, 0, 435, 270);
  addLabel(this, 2, QStringLiteral("％"), 3810, 60, 2205, 225);
  QLabel* note = addLabel(this, 3, QStringLiteral("一部のプリンターは対応しておりません。ご了承下さい。"),
                          2250, 270, 2445, 375);
  QFont small = note->font();
  small.setPixelSize(9);
  note->setFont(small);
  // The captions of the zoom box lie beside it, not under it.
  ZZZ_Label(1)->lower();
  ZZZ_Label(2)->lower();
  const char* const buttons[] = {"この設定で印刷する", "キャンセル"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(buttons[i]), this);
    b->setObjectName(QStringLiteral("CY_%1").arg(i));
    placeTwips(b, i == 0 ? 0 : 2370, 660, 2325, 375);
    connect(b, &QPushButton::clicked, this, [this, i] { CY_Click(*this, i); });
    CY.add(i, b);
  }
}

void ShowPrintConfirmation() {
  const bool wasLoaded = forms::loaded(kName) != nullptr;
  auto* w = forms::loadAs<RP0900>(kName);
  if (!w) return;
  if (!wasLoaded) {
    // First placed over the middle of the results sheet.
    if (const QWidget* sheet = forms::loaded(QStringLiteral("RP4500"))) MoveToMiddleOf(w, OuterRect(sheet));
  }
  w->show();
  SetWindowTopmost(w);
  w->raise();
  w->activateWindow();
}

void CY_Click(RP0900& window, int index) {
  // Out of the way (and out of the topmost band) before any message of the print shows.
  ClearWindowTopmost(&window);
  if (index == 0 && !printing::setZoomFromText(window.Text1->text())) {
    // A zoom that cannot be used (a pasted text, out of range): said, and the box is
    // ready for another; nothing is printed and no setting changes.
    messages::show(QStringLiteral("拡大縮小には%1から%2までの数字を入力して下さい。")
                       .arg(printing::kMinZoomPercent)
                       .arg(printing::kMaxZoomPercent));
    SetWindowTopmost(&window);
    window.Text1->setFocus();
    SelectAllText(window.Text1);
    return;
  }
  window.hide();
  if (index == 0) {
    printing::settings().orientation = window.Op(0)->isChecked() ? printing::Orientation::Landscape
                                                                  : printing::Orientation::Portrait;
    // The sheet at least at the size it lays itself out at: one the user made smaller prints
    // whole all the same.
    if (QWidget* sheet = forms::loaded(QStringLiteral("RP4500")))
      printing::PrintImage(PrintedPicture(sheet), QStringLiteral("RP4500"));
  }
  // Unloaded once the click is done.
  forms::unloadLater(&window);
}

}  // namespace bv
