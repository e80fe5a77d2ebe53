#include "kit/gui/text_selection.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace bv {

namespace {

// The whole text is selected when the focus comes, and again when the first click since
// then is released: a click places the cursor (after a focus by the mouse, and also in a
// box that had the focus from its window's opening), so the selection follows it.
class WholeTextOnFocus : public QObject {
 public:
  explicit WholeTextOnFocus(QLineEdit* box) : QObject(box), box_(box) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_) return false;
    if (event->type() == QEvent::FocusIn) {
      firstClick_ = true;
      box_->selectAll();
    } else if (event->type() == QEvent::MouseButtonRelease && firstClick_) {
      firstClick_ = false;
      if (!box_->hasSelectedText()) box_->selectAll();  // a dragged selection stays
    }
    return false;
  }

 private:
  QLineEdit* box_;
  bool firstClick_ = false;
};

}  // namespace

bool SelectAllText(QWidget* control) {
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->setSelection(0, static_cast<int>(line->text().size()));
    return true;
  }
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (QLineEdit* edit = combo->lineEdit()) edit->setSelection(0, static_cast<int>(edit->text().size()));
    return true;
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    plain->selectAll();
    return true;
  }
  if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    rich->selectAll();
    return true;
  }
  return false;
}

void SelectWholeTextOnFocus(QLineEdit* box) {
  box->installEventFilter(new WholeTextOnFocus(box));
}

}  // namespace bv
