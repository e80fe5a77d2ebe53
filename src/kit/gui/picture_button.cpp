#include "kit/gui/picture_button.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPalette>

namespace bv {

namespace {

// The colours of a look: its text, its back and its one-pixel border (none when invalid).
struct LookColours {
  QColor text, back, border;
};

LookColours coloursOf(PictureButton::Look look, const QColor& colour) {
  switch (look) {
    case PictureButton::Look::Grey:
      return {QColor(0x50, 0x50, 0x50), QColor(0xc8, 0xc8, 0xc8), QColor(0x90, 0x90, 0x90)};
    case PictureButton::Look::Text:
      return {colour, QColor(0xdc, 0xdc, 0xdc), colour};
    case PictureButton::Look::Filled:
      return {Qt::white, colour, QColor(0x30, 0x30, 0x30)};
    case PictureButton::Look::Dark:
      return {QColor(0xa0, 0xa0, 0xa0), QColor(0x38, 0x38, 0x38), QColor(0x20, 0x20, 0x20)};
    case PictureButton::Look::Lit:
      return {QColor(0x20, 0x20, 0x20), QColor(0xff, 0xd2, 0x4a), QColor(0x80, 0x60, 0x00)};
    case PictureButton::Look::Button:
      return {colour, QColor(0xf0, 0xea, 0xd8), QColor(0x7a, 0x60, 0x20)};
    case PictureButton::Look::Panel:
      return {QColor(), QColor(0x2a, 0x2a, 0x2a), QColor()};
  }
  return {};
}

}  // namespace

PictureButton::PictureButton(int index, const QString& text, Look look, const QColor& colour,
                             QWidget* parent)
    : QLabel(text, parent),
      index_(index),
      bold_(look == Look::Text || look == Look::Filled || look == Look::Lit || look == Look::Button) {
  setObjectName(QStringLiteral("Image1_%1").arg(index));
  setAlignment(Qt::AlignCenter);
  // Drawn by the button itself, with no style sheet: its picture is a back and a border,
  // and its text stands inside the border in the look's colour, enabled or not.
  const LookColours c = coloursOf(look, colour);
  back_ = c.back;
  border_ = c.border;
  if (c.text.isValid()) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c.text);
    setPalette(p);
  }
  if (border_.isValid()) setContentsMargins(1, 1, 1, 1);
}

void PictureButton::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (border_.isValid()) {
      painter.setPen(border_);
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
  QLabel::paintEvent(event);
}

void PictureButton::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fitText();
}

void PictureButton::fitText() {
  if (text().isEmpty()) return;
  const QFont base = window()->font();  // the window's, not a frame's smaller title font
  QFont f = base;
  f.setBold(bold_);
  const int room = width() - 6;  // the border and a pixel of air each side
  int pixels = base.pixelSize() > 0 ? base.pixelSize() : QFontInfo(base).pixelSize();
  for (f.setPixelSize(pixels); pixels > 8; f.setPixelSize(--pixels)) {
    const QFontMetrics fm(f);
    if (fm.horizontalAdvance(text()) <= room && fm.tightBoundingRect(text()).height() <= height() - 2)
      break;
  }
  setFont(f);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    // A click's handler may let events through (a purchase waits for the service), and
    // the button's window may go away meanwhile: then nothing of it is touched again.
    const QPointer<PictureButton> self(this);
    emit clicked(index_);
    if (!self) return;
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace bv
