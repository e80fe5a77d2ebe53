#pragma once
// Input as a user gives it: mouse clicks, keys and the text an input method commits, each
// sent as an event through the application (its event filters see it, as they see the
// user's), never by calling a control's handler.
#include <QPoint>
#include <QString>
#include <QWidget>

namespace bv::test {

// A left click (or double click) at the point of the widget. A press that reaches the
// widget (no filter keeps it away) activates its window and gives it the focus as its
// focus policy says, as the window system does for a real click.
void ClickAt(QWidget* widget, QPoint at, bool twice = false);
inline void Click(QWidget* widget, bool twice = false) {
  ClickAt(widget, widget->rect().center(), twice);
}
// One key pressed and released on the widget.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString());
// The text typed key by key (a character without a key of its own is committed by the
// input method, as a Japanese input method does).
void TypeKeys(QWidget* widget, const QString& text);
// The whole text committed at once by the input method (also how a paste looks to a box).
void CommitText(QWidget* widget, const QString& text);

}  // namespace bv::test
