#pragma once
// The key filter of the entry boxes: every typed character (and every character an input
// method commits) passes FilterKeyPress with the box's two masks; what is not admitted is
// discarded. Keys that type no character (arrows, Delete, Tab) pass untouched.
#include <QString>

class QWidget;

namespace bv {

void InstallKeyPressFilter(QWidget* box, const QString& singleByteMask,
                           const QString& doubleByteMask);
// A numeric entry box: backspace and the digits 0-9 only (with Ctrl+C and Ctrl+V).
void InstallNumericKeyFilter(QWidget* box);

}  // namespace bv
