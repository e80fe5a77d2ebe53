/*
 * Holds the title until the first show, then applies it unless one was set meanwhile.
 */
#include "kit/gui/titled_frame.h"

#include <QEvent>

namespace bv {

TitledFrame::TitledFrame(const QString& title, QWidget* parent) : QGroupBox(parent), pending_(title) {}

void TitledFrame::applyTitle() {
  if (pending_.isNull()) return;
  if (title().isEmpty()) setTitle(pending_);
  // Null afterwards, so later shows change nothing.
  pending_ = QString();
}

bool TitledFrame::event(QEvent* event) {
  if (event->type() == QEvent::Show) applyTitle();
  return QGroupBox::event(event);
}

}  // namespace bv
