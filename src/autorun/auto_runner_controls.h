#pragma once
// The controls of the runner window RP7200 on the session's states: start and stop of
// the run, the venue tables' clicks (status cell: emergency stop and resume; race cell:
// the race's detail), the cumulative-loss boxes, the loss split, the start amounts, the
// end button and the window's unloading.
#include <QString>
#include <QtGlobal>

namespace bv {

// Command1 Click: index 0 starts the run, 1 stops it.
void RunnerCommand1Click(int index);
// MSHFG(v) Click on the cell (row, column).
void RunnerTableClick(int venue, int row, int column);
// The detail text of the race in the column of the venue's table: the frame caption, a
// blank, the race number and "レース;", then rows 3 .. 33 of the column, each followed by
// ";".
QString RaceDetailText(int venue, int column);
// Ruison(v) KeyPress: keyAscii is filtered (0: discarded); Enter validates the box.
void RuisonKeyPress(int venue, qint16& keyAscii);
// Text1 KeyPress: keyAscii is filtered; Enter applies the loss split.
void LossSplitKeyPress(qint16& keyAscii);
// Text2(v) KeyUp with the key code: Enter hands the start amount to the setup and resets
// the venue's cumulative loss.
void StartAmountKeyUp(int venue, int keyCode);
// Command2 Click "自動実行を終了する".
void RunnerEndClick();
// The stop button (Command1(1), "自動実行を停止する") and the end button as the user presses
// them. They take the press while work runs (the runner waiting for its analysis child or
// a purchase, or any other work): it is a request, carried out once that work has ended, so
// that a race's step, its purchase above all, is never cut short. A request made twice
// meanwhile is carried out once; one that finds the run over does nothing.
void RunnerStopPressed();
void RunnerEndPressed();
// Ends the automatic purchase: the runner's unloading (timers off, main lists enabled,
// main window shown), both windows and the race detail unloaded, button 13 shown again.
// Closing either window and cancelling the setup come here.
void EndAutoPurchase();

}  // namespace bv
