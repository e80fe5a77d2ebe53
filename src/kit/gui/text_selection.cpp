#include "kit/gui/text_selection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace bv {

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

}  // namespace bv
