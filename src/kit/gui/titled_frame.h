#pragma once
// A frame (group box) that takes its title when it or its window is first shown, not when
// it is made. Setting a title measures the text, and the first text measured in a process
// loads the font database (a few milliseconds): the automatic run builds windows that it
// never shows, and so measures no text at all. Until then the frame's title is empty, and a
// title set on the frame in the meantime wins.
#include <QGroupBox>

namespace bv {

class TitledFrame : public QGroupBox {
 public:
  TitledFrame(const QString& title, QWidget* parent);

  // Gives the frame the title it was made with, once; the window's frame-title fitting
  // calls it for the frames that are hidden when the window is first shown.
  void applyTitle();

 protected:
  bool event(QEvent* event) override;

 private:
  QString pending_;
};

}  // namespace bv
