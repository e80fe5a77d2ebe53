// The planner window's events, forwarded to its model: buttons, the candidate list's ticks
// and scroll bar, the press-and-release drags of lines, and the principal box.
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "planners/gui/planner_window.h"
#include "kit/gui/picture_button.h"
#include "kit/key_filter.h"

namespace bv {

namespace {

// "L_KaimeMoto_3" -> ("L_KaimeMoto", 3).
std::pair<QString, int> arrayName(const QObject* o) {
  const QString name = o->objectName();
  const int cut = name.lastIndexOf(QLatin1Char('_'));
  // No underscore, or one only at the start, gives index -1. "L_AT_Tousi" also gives
  // ("L_AT_Tousi", -1), because "Tousi" is not a number.
  if (cut <= 0) return {name, -1};
  bool ok = false;
  const int index = name.mid(cut + 1).toInt(&ok);
  return ok ? std::pair{name.left(cut), index} : std::pair{name, -1};
}

// The account cells that accept a dropped line; drop ignores any other target name.
const char* const kAccountCells[] = {"L_Kaime", "L_Kbn",   "L_Odds1", "L_Odds2",
                                     "L_Tousi", "L_KRitu", "L_Odds3", "L_KGaku"};

}  // namespace

// Marks the window's own handlers, whose message boxes take the focus from the window. A
// handler lets events through (a purchase waits for the service); should the window be
// deleted meanwhile, the handler touches it no more (alive()).
class HandlerScope {
 public:
  // QPointer lets the destructor skip the decrement when the window was deleted while the handler
  // ran.
  explicit HandlerScope(PlannerWindow& w) : w_(&w) { ++w.ownHandlerReentry_; }
  ~HandlerScope() {
    if (w_) --w_->ownHandlerReentry_;
  }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
  bool alive() const { return !w_.isNull(); }

 private:
  QPointer<PlannerWindow> w_;
};

bool PlannerWindow::event(QEvent* e) {
  // A deactivation during one of the window's handlers marks the next activation as the return
  // from that handler's message box. That activation is then used up without calling Activate.
  if (e->type() == QEvent::WindowDeactivate && ownHandlerReentry_ > 0) deactivatedInHandler_ = true;
  if (e->type() == QEvent::WindowActivate) {
    if (deactivatedInHandler_) {
      deactivatedInHandler_ = false;
    } else {
      activate();
    }
  }
  return QWidget::event(e);
}

void PlannerWindow::activate() {
  // The model's Activate never runs inside another of the window's handlers.
  if (ownHandlerReentry_ > 0) return;
  HandlerScope scope(*this);
  model_.Activate();
  Redraw();
}

void PlannerWindow::connectEvents() {
  const struct {
    ControlArray<QRadioButton>* buttons;
    void (PlannerModel::*handler)(int);
  } arrays[] = {{&Option1, &PlannerModel::Option1Click}, {&Option2, &PlannerModel::Option2Click},
                {&Option3, &PlannerModel::Option3Click}, {&Option4, &PlannerModel::Option4Click},
                {&Option5, &PlannerModel::Option5Click}};
  for (int g = 0; g < 5; ++g) {
    groups_[g] = new QButtonGroup(this);
    // Each button's id is its array index, so idClicked hands the model that index.
    for (int i : arrays[g].buttons->indices()) groups_[g]->addButton((*arrays[g].buttons)(i), i);
    const auto handler = arrays[g].handler;
    connect(groups_[g], &QButtonGroup::idClicked, this, [this, handler](int id) {
      HandlerScope scope(*this);
      (model_.*handler)(id);
      if (scope.alive()) Redraw();
    });
  }
  // Runs outside HandlerScope. Redraw's blocker stops the value it sets from coming back here.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    model_.VScroll1Change(v);
    Redraw();
  });
  connect(Command4, &PictureButton::clicked, this, [this] {
    HandlerScope scope(*this);
    model_.Command4Click();
    if (scope.alive()) Redraw();
  });
  connect(Image1, &PictureButton::clicked, this, [this] {
    HandlerScope scope(*this);
    model_.ClearAccount();
    if (scope.alive()) Redraw();
  });
  for (int i : Image.indices()) {
    connect(Image(i), &PictureButton::clicked, this, [this, i] {
      HandlerScope scope(*this);
      model_.ImageClick(i);
      if (scope.alive()) Redraw();
    });
  }
  // textEdited fires only for user edits, so Redraw's own setText does not loop back. The text is
  // stored unchecked and is validated on Enter or focus loss.
  connect(T_Tousi(0), &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.Display.T_Tousi = text; });
}

bool PlannerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == T_Tousi(0)) {
    switch (event->type()) {
      case QEvent::KeyPress: return principalKey(static_cast<QKeyEvent*>(event));
      case QEvent::FocusIn:
        // Deferred to the event loop, so the selection is made after the focus change has been
        // handled.
        if (model_.config().principalSelectsAll)
          QTimer::singleShot(0, T_Tousi(0), [box = T_Tousi(0)] { box->selectAll(); });
        break;
      case QEvent::FocusOut:
        // validating_ stops a focus loss caused by validation itself, such as a message box, from
        // validating again.
        if (!validating_) validatePrincipal();
        break;
      default: break;
    }
    return QWidget::eventFilter(watched, event);
  }
  const auto [name, index] = arrayName(watched);
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    const PlannerDisplay& d = model_.Display;
    // A press is consumed, and starts a drag, only on a draggable candidate or account line. Any
    // other press clears pressed_.
    const bool candidate = name == QStringLiteral("L_KaimeMoto") && index >= 0 &&
                           d.Candidates[static_cast<size_t>(index)].Draggable;
    const bool line = name == QStringLiteral("L_Kaime") && index >= 0 &&
                      d.Lines[static_cast<size_t>(index)].KaimeDraggable;
    pressed_ = candidate || line ? static_cast<QLabel*>(watched) : nullptr;
    return pressed_ != nullptr;
  }
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // A release on a tick label is a click only when no drag is pending.
    if (name == QStringLiteral("L_KaimeSitei") && !pressed_) {
      model_.L_KaimeSiteiClick(index);
      Redraw();
      return true;
    }
    if (pressed_) {
      const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      QWidget* target = childAt(mapFromGlobal(global));
      // Only what lies in this window under the pointer receives the drop.
      if (target && !rect().contains(mapFromGlobal(global))) target = nullptr;
      drop(target);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PlannerWindow::drop(QWidget* target) {
  // pressed_ is cleared first, so every release ends the drag even when the drop is rejected.
  QLabel* source = pressed_;
  pressed_ = nullptr;
  HandlerScope scope(*this);
  if (!source || !target) return;
  const auto [sourceName, sourceIndex] = arrayName(source);
  const DragSource dragged{&model_, sourceName, source->property("Tag").toString(), sourceIndex};
  const auto [name, index] = arrayName(target);
  if (index < 0 || index > 17) return;
  if (name == QStringLiteral("L_KaimeMoto")) {
    model_.DropOnCandidateLine(index, dragged);
  } else {
    bool cell = false;
    for (const char* n : kAccountCells) cell = cell || name == QLatin1String(n);
    if (!cell) return;
    model_.DropOnAccountCell(index, dragged);
  }
  Redraw();
}

bool PlannerWindow::principalKey(QKeyEvent* event) {
  // While the model reports buttons held, every key passes to the box.
  if (model_.ButtonsHeld()) return false;  // the key reaches the box unfiltered
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    T_Tousi(0)->setFocus();
    validatePrincipal();
    return true;
  }
  qint16 code = 0;
  if (event->modifiers().testFlag(Qt::ControlModifier) && event->key() >= Qt::Key_A &&
      event->key() <= Qt::Key_Z) {
    // Ctrl+letter becomes a control code from 1 to 26, for example Ctrl+C gives 3; Backspace gives
    // 8. FilterKeyPress may zero the code, and a zeroed code consumes the key.
    code = static_cast<qint16>(event->key() - Qt::Key_A + 1);
  } else if (event->key() == Qt::Key_Backspace) {
    code = 8;
  } else {
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f)
      return false;  // keys that type no character
    // A single character that is not admitted blocks the whole key press.
    for (const QChar ch : text)
      if (!isCharacterAdmitted(kNumericSingleByteMask, kNumericDoubleByteMask, ch.unicode()))
        return true;
    return false;
  }
  FilterKeyPress(kNumericSingleByteMask, kNumericDoubleByteMask, code);
  return code == 0;
}

void PlannerWindow::validatePrincipal() {
  HandlerScope scope(*this);
  validating_ = true;
  model_.Display.T_Tousi = T_Tousi(0)->text();
  // The model's result decides whether the focus returns to the box after drawing.
  const bool focusBack = model_.ValidatePrincipal();
  Redraw();
  if (focusBack) T_Tousi(0)->setFocus();
  validating_ = false;
}

}  // namespace bv
