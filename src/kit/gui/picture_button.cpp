#include "kit/gui/picture_button.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>

namespace bv {

namespace {

QString styleOf(PictureButton::Look look, const QColor& colour) {
  const QString c = colour.name();
  switch (look) {
    case PictureButton::Look::Grey:
      return QStringLiteral("color:#505050;background:#c8c8c8;border:1px solid #909090;");
    case PictureButton::Look::Text:
      return QStringLiteral("color:%1;background:#dcdcdc;border:1px solid %1;font-weight:bold;")
          .arg(c);
    case PictureButton::Look::Filled:
      return QStringLiteral("color:white;background:%1;border:1px solid #303030;font-weight:bold;")
          .arg(c);
    case PictureButton::Look::Dark:
      return QStringLiteral("color:#a0a0a0;background:#383838;border:1px solid #202020;");
    case PictureButton::Look::Lit:
      return QStringLiteral("color:#202020;background:#ffd24a;border:1px solid #806000;"
                            "font-weight:bold;");
    case PictureButton::Look::Button:
      return QStringLiteral("color:%1;background:#f0ead8;border:1px solid #7a6020;"
                            "font-weight:bold;")
          .arg(c);
    case PictureButton::Look::Panel:
      return QStringLiteral("background:#2a2a2a;border:none;");
  }
  return QString();
}

}  // namespace

PictureButton::PictureButton(int index, const QString& text, Look look, const QColor& colour,
                             QWidget* parent)
    : QLabel(text, parent),
      index_(index),
      bold_(look == Look::Text || look == Look::Filled || look == Look::Lit || look == Look::Button) {
  setObjectName(QStringLiteral("Image1_%1").arg(index));
  setAlignment(Qt::AlignCenter);
  setStyleSheet(styleOf(look, colour));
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
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked(index_);
  QLabel::mouseReleaseEvent(event);
}

}  // namespace bv
