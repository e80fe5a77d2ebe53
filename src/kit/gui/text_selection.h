#pragma once
// Selecting the whole text of a box when it gets the focus.
class QLineEdit;
class QWidget;

namespace bv {

// For a text box or a combo box: selects its whole text and returns true. Any other
// control is left as it is and the result is false.
bool SelectAllText(QWidget* control);

// The box selects its whole text whenever it gets the focus, and at the first click after
// that (a click that drags a selection of its own keeps it), so that what is typed
// replaces its text instead of adding to it.
void SelectWholeTextOnFocus(QLineEdit* box);

}  // namespace bv
