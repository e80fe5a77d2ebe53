/*
 * Drives a message box's selectable text as a user would: the box's window is activated, a
 * held-button drag goes to the text's viewport, and Ctrl+C goes to the focused widget. What is
 * then selected, copied and, where supported, in the selection clipboard is gathered for
 * ExpectTakenAs to check.
 */
#include "support/box_text_selection.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/gui/dialog_messages.h"
#include "platform/gui/message_box_text.h"
#include "platform/messages.h"
#include "support/user_input.h"
#include "support/while_dialog_open.h"

namespace bv::test {

namespace {

// Where the text cursor stands at `place`, half way down its line, in the view's viewport.
QPointF pointAt(const MessageBoxText& text, int place) {
  // The press point is the cursor rectangle's left edge at half its height, so it lands just
  // before the character at place.
  QTextCursor cursor(text.document());
  cursor.setPosition(place);
  const QRect rect = text.cursorRect(cursor);
  return QPointF(rect.left(), rect.center().y());
}

void userPressesCtrlC() {
  QWidget* focus = QApplication::focusWidget();
  // Both the press and the release go to the focused widget, as the keyboard would deliver them.
  ASSERT_NE(focus, nullptr) << "no control has the keyboard focus";
  QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
  QApplication::sendEvent(focus, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
  QApplication::sendEvent(focus, &release);
}

}  // namespace

MessageBoxText* SelectableTextOf(QMessageBox& box) {
  auto* text = box.findChild<MessageBoxText*>();
  EXPECT_NE(text, nullptr) << "the box's text cannot be selected";
  return text;
}

TakenText TakeWithTheMouse(MessageBoxText& text, int from, int to) {
  // characterCount includes the closing paragraph separator, so for the text abc it is 4 and the
  // drag ends at place 3, after c.
  if (to < 0) to = text.document()->characterCount() - 1;
  text.moveCursor(QTextCursor::Start);  // a press in a selection would drag it away instead
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear(QClipboard::Clipboard);
  if (clipboard->supportsSelection()) clipboard->clear(QClipboard::Selection);

  WindowSystemActivates(text.window());  // the box in front, as the user sees it
  QWidget* area = text.viewport();
  UserMouseOnWindow(area, Mouse::Press, pointAt(text, from));
  UserMouseOnWindow(area, Mouse::MoveHeld, pointAt(text, to));
  UserMouseOnWindow(area, Mouse::Release, pointAt(text, to));
  TakenText taken;
  taken.selected = text.selectedText();
  // Read before Ctrl+C; left unset where there is no selection clipboard, so ExpectTakenAs skips
  // it.
  if (clipboard->supportsSelection()) taken.pasted = clipboard->text(QClipboard::Selection);
  userPressesCtrlC();
  taken.copied = clipboard->text(QClipboard::Clipboard);
  return taken;
}

TakenText TakeWholeBoxText(QMessageBox& box) {
  MessageBoxText* text = SelectableTextOf(box);
  return text ? TakeWithTheMouse(*text) : TakenText{};
}

void ExpectTakenAs(const TakenText& taken, const QString& message) {
  EXPECT_EQ(taken.selected, message);
  EXPECT_EQ(taken.copied, message);
  if (taken.pasted) {
    EXPECT_EQ(*taken.pasted, message);
  }
}

QString FolderWithALongPart(const QString& parent, int length) {
  // The 34-character stem is repeated 7 times, giving 238 characters, so lengths above 238 are cut
  // to 238.
  const QString folder =
      parent + QStringLiteral("/") + QStringLiteral("brevant2programfolderoftheracedays").repeated(7).left(length);
  EXPECT_TRUE(QDir().mkpath(folder));
  return folder;
}

BoxTaken TakeTextOfTheBoxShownBy(const std::function<void()>& open) {
  MessageHandler* before = messages::handler();
  DialogMessages dialogs;
  messages::setHandler(&dialogs);
  BoxTaken box;
  box.opened = WhileModalOpen<QMessageBox>(
      [&](QMessageBox& shown) {
        box.shown = shown.text();
        box.taken = TakeWholeBoxText(shown);
        // Clicking OK inside the callback closes the modal box so WhileModalOpen can return.
        shown.button(QMessageBox::Ok)->click();
      },
      open);
  messages::setHandler(before);
  return box;
}

}  // namespace bv::test
