#pragma once
// What the user takes of a message box's text with the mouse: a drag over the text from one
// place to another with the left button held, as the window system hands it to the box, then
// Ctrl+C in the box. The clipboard is emptied first, so that what it holds afterwards comes
// from the box.
#include <QMessageBox>
#include <QString>
#include <functional>
#include <optional>

namespace bv {
class MessageBoxText;
}

namespace bv::test {

struct TakenText {
  QString selected;  // what the box holds as selected
  QString copied;    // the clipboard after Ctrl+C
  // The selection that a middle click pastes (X), where the platform has one.
  std::optional<QString> pasted;
};

// The view of the box's text in which the user selects; nullptr (and a failure) when the box
// has none.
MessageBoxText* SelectableTextOf(QMessageBox& box);

// The drag goes from place `from` of the text's document to place `to`, -1 its end.
TakenText TakeWithTheMouse(MessageBoxText& text, int from = 0, int to = -1);

// The whole text taken from the box; all empty when the box has no selectable text.
TakenText TakeWholeBoxText(QMessageBox& box);

// Each way the user takes the text (the selection, the copy, the middle click's paste where
// there is one) gives the message.
void ExpectTakenAs(const TakenText& taken, const QString& message);

// A folder made under `parent` whose last part is `length` characters without a break point,
// wider than half the tests' screen: a box breaks it between every two characters.
QString FolderWithALongPart(const QString& parent, int length);

// The box that `open` shows through the program's dialog handler (the handler in place before
// it is set back afterwards): its text as shown, its whole text taken with the mouse, then OK.
struct BoxTaken {
  bool opened = false;
  QString shown;
  TakenText taken;
};
BoxTaken TakeTextOfTheBoxShownBy(const std::function<void()>& open);

}  // namespace bv::test
