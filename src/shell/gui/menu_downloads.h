#pragma once
// The downloads of the picture menu and the refresh that follows them: the race calendar
// (button 14), the selected race's results (button 25), and the odds of the selected date,
// venue or race, or the trio and trifecta odds of the trio window (button 26).
namespace bv {

class RP1010;

void DownloadRaceCalendar(RP1010& main);
void DownloadRaceResults(RP1010& main);
// False when the handler ends here (the trio branch): the menu's closing steps do not run.
bool DownloadSelectedOdds(RP1010& main);

}  // namespace bv
