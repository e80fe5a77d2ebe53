#pragma once
// The pictures of the main window's menu (Image1): their places on the menu frame, texts,
// looks and tooltips. Several pictures share a place; the topmost visible one is seen.
#include "kit/gui/control_array.h"
#include "kit/gui/picture_button.h"

namespace bv {

// Builds every picture of the menu on the frame, lowest first, all visible.
void BuildPictureMenu(QWidget* frame, ControlArray<PictureButton>& images);

}  // namespace bv
