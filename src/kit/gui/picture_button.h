#pragma once
// A picture button of the main window's menu: a drawn picture with its text, in one of
// the looks of the menu (an inactive grey placeholder, the available button, the pressed
// variant, the two pictures of a switch, the dark background panel). A click on a
// visible picture is reported with the picture's index. The text takes the largest font, up
// to the window's, that fits its place.
#include <QColor>
#include <QLabel>

namespace bv {

class PictureButton : public QLabel {
  Q_OBJECT
 public:
  enum class Look { Grey, Text, Filled, Dark, Lit, Button, Panel };
  PictureButton(int index, const QString& text, Look look, const QColor& colour,
                QWidget* parent);
  int index() const { return index_; }

 signals:
  void clicked(int index);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitText();
  int index_;
  bool bold_;
  QColor back_;
  QColor border_;
};

}  // namespace bv
