#pragma once
// Selecting the whole text of a box when it gets the focus.
class QWidget;

namespace bv {

// For a text box or a combo box: selects its whole text and returns true. Any other
// control is left as it is and the result is false.
bool SelectAllText(QWidget* control);

}  // namespace bv
