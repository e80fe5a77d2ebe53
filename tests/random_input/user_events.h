#pragma once
// Input as a user gives it: mouse clicks and drags, keys, the text an input method commits
// and a window's close box. The mouse and the close box come as the window system gives
// them, to the window first (Qt's entry for the platform's events, through Qt Test): Qt
// finds the control under the pointer, moves the keyboard focus as the control's focus
// policy says and only then hands the press to the application's event filters, so that a
// press that a filter drops (the input guard of busy work) still moves the focus, as it
// does for a real user. Keys and committed texts are sent as events through the
// application (its event filters see them, as they see the user's), never by calling a
// control's handler.
#include <QPoint>
#include <QString>
#include <QWidget>

namespace bv::test {

// A left click (or double click) at the point of the widget, given to its window at the
// point's place there. The window manager activates the window on the press, whatever the
// program does with it (a menu's popup stays as it is).
void ClickAt(QWidget* widget, QPoint at, bool twice = false);
// Where a user clicks a control: a check box or option button on its box (its middle may
// lie past its text, where a click does nothing), any other control in its middle.
QPoint ClickPoint(QWidget* widget);
inline void Click(QWidget* widget, bool twice = false) { ClickAt(widget, ClickPoint(widget), twice); }
// The left button pressed at the point of `from`, the pointer moved to the point of `to`
// (a widget of the same window) and released there.
void DragTo(QWidget* from, QPoint fromAt, QWidget* to, QPoint toAt);
// The window's close box (the title bar's ×), as the window system delivers it: a
// spontaneous close event to the window. Returns false when the window did not close (it
// refused, or a modal window blocks it).
bool CloseByItsBox(QWidget* window);
// One key pressed and released on the widget.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString());
// The text typed key by key (a character without a key of its own is committed by the
// input method, as a Japanese input method does).
void TypeKeys(QWidget* widget, const QString& text);
// The whole text committed at once by the input method (also how a paste looks to a box).
void CommitText(QWidget* widget, const QString& text);

}  // namespace bv::test
