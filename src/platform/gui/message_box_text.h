#pragma once
// The text of a message box as the user reads, selects and copies it. The box lays its text
// out in its own label, which wraps it at its break points and widens for a run without
// one; a run too wide for any place on the screen is given breaks that show nothing
// (platform/gui/breaks_anywhere.h), so that the label breaks it anywhere and the box keeps
// its width. The label stays the box's measure of its text, drawing nothing and taking no
// input; on it stands a view of the same shown text, laid out as the label lays it
// out, in which the user selects: what the view hands out (the copy to the clipboard, the
// selection that a middle click pastes on X, a dragged selection) is the message's own text,
// without those breaks, its line ends as the message writes them.
#include <QTextEdit>

#include "platform/gui/breaks_anywhere.h"

class QLabel;
class QMessageBox;

namespace bv {

// Gives the box its plain text, shown whole inside its screen, selectable as the message's
// own text when the style lets a box's text be selected.
void SetMessageBoxText(QMessageBox& box, const QString& text);

class MessageBoxText : public QTextEdit {
  Q_OBJECT

 public:
  // Stands on the label, which shows `text.shown()`, for as long as the label lives.
  MessageBoxText(QLabel* label, TextBrokenAnywhere text);

  // The part of the message's text that the selection shows.
  QString selectedText() const;

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Over the label's room for its text, the text laid out in it as the label lays it out.
  void place();
  // The place in the shown text of a place in the document.
  qsizetype placeInShown(int position) const;

  QLabel* label_;
  TextBrokenAnywhere text_;
};

}  // namespace bv
