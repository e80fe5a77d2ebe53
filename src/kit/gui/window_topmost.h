#pragma once
// Putting a window into the topmost band of the window order and taking it back, without
// moving, resizing, showing or hiding it.
class QWidget;

namespace bv {

void SetWindowTopmost(QWidget* window);
void ClearWindowTopmost(QWidget* window);
bool IsWindowTopmost(const QWidget* window);

}  // namespace bv
