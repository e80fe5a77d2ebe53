#pragma once
// The handlers of the main window's lists and pictures: a date chosen (List1), a venue
// chosen (List2), a race chosen (List3), a picture of the menu clicked (Image1). They run
// when the user picks a row and whenever code changes a list's selection.
namespace bv {

class RP1010;

// A date chosen: loads the date's day file into the day store and fills the venue list.
void List1_Click(RP1010& main);
// A venue chosen: lists the venue's races.
void List2_Click(RP1010& main);
// A race chosen: collects the race's lines and runs the analyses.
void List3_Click(RP1010& main);
// A picture of the menu clicked.
void Image1_Click(RP1010& main, int index);

}  // namespace bv
