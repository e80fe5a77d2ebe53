#include "platform/gui/dialog_messages.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "platform/gui/dialog_owner.h"
#include "platform/gui/message_box_text.h"
#include "platform/work_scope.h"

namespace bv {

namespace {

// The box is the one that the entry messages::show opened for it waits for (the innermost,
// naming no dialog yet: platform/work_scope.h), so that what lies in the box is spared when
// a window is silenced.
void waitsFor(QWidget* box) {
  DialogOpen* open = DialogOpen::innermost();
  if (open && !open->dialog()) open->standsFor(box);
}

const QString kOkText = QStringLiteral("OK");
const QString kCancelText = QStringLiteral("キャンセル");

struct NamedButton {
  QMessageBox::StandardButton button;
  MsgAnswer answer;
  QString text;
};

std::vector<NamedButton> buttonsOf(MsgButtons buttons) {
  const NamedButton ok{QMessageBox::Ok, MsgAnswer::Ok, kOkText};
  const NamedButton cancel{QMessageBox::Cancel, MsgAnswer::Cancel, kCancelText};
  const NamedButton yes{QMessageBox::Yes, MsgAnswer::Yes, QStringLiteral("はい")};
  const NamedButton no{QMessageBox::No, MsgAnswer::No, QStringLiteral("いいえ")};
  const NamedButton retry{QMessageBox::Retry, MsgAnswer::Retry, QStringLiteral("再試行")};
  switch (buttons) {
    case MsgButtons::Ok: return {ok};
    case MsgButtons::OkCancel: return {ok, cancel};
    case MsgButtons::YesNo: return {yes, no};
    case MsgButtons::YesNoCancel: return {yes, no, cancel};
    case MsgButtons::RetryCancel: return {retry, cancel};
  }
  return {ok};
}

QMessageBox::Icon iconOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

DialogMessages::DialogMessages() { TrackWindowOrder(); }

MsgAnswer DialogMessages::show(const MessageRequest& r) {
  QMessageBox box(DialogOwner());
  box.setWindowTitle(r.caption);
  box.setIcon(iconOf(r.icon));
  SetMessageBoxText(box, r.text);
  const std::vector<NamedButton> named = buttonsOf(r.buttons);
  QMessageBox::StandardButtons standard;
  for (const NamedButton& b : named) standard |= b.button;
  box.setStandardButtons(standard);
  for (const NamedButton& b : named) box.button(b.button)->setText(b.text);
  OpenInFrontOfOwner(&box);
  waitsFor(&box);
  const int chosen = box.exec();
  for (const NamedButton& b : named)
    if (chosen == b.button) return b.answer;
  // Closed without a button (a box closes so only through its escape button, whose answer
  // exec gives): the declining answer, never a Yes or an OK that the user did not give.
  return named.back().answer;
}

std::optional<QString> DialogMessages::input(const InputRequest& r) {
  QInputDialog dialog(DialogOwner());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(r.caption);
  dialog.setLabelText(r.prompt);
  dialog.setTextValue(r.defaultText);
  dialog.setOkButtonText(kOkText);
  dialog.setCancelButtonText(kCancelText);
  OpenInFrontOfOwner(&dialog);
  waitsFor(&dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

}  // namespace bv
