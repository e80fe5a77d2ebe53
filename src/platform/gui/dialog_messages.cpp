#include "platform/gui/dialog_messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace bv {

MsgAnswer DialogMessages::show(const MessageRequest& r) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(r.caption);
  box.setText(r.text);
  switch (r.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
  }
  switch (r.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case MsgButtons::RetryCancel:
      box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    default: return MsgAnswer::Ok;
  }
}

std::optional<QString> DialogMessages::input(const InputRequest& r) {
  bool ok = false;
  const QString text = QInputDialog::getText(QApplication::activeWindow(), r.caption, r.prompt,
                                             QLineEdit::Normal, r.defaultText, &ok);
  if (!ok) return std::nullopt;
  return text;
}

}  // namespace bv
