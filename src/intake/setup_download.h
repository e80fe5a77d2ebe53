#pragma once
// The set-up download (DLabsOLD, download_modes.h) fills the link's own store with the
// race calendar and the race data from 1 January 2005 on and writes no file of the
// program. Timer1 of the download window follows it every second while the user goes on
// working; the link stays open between the ticks and the options window stays hidden
// until it completes.
namespace bv {

// One tick of Timer1: shows the progress gained, ends the set-up download when the fetch
// is complete or the progress turns negative ("ダウンロードエラー:" and the error text).
void Timer1_Timer();

namespace download {
// A progress reset of another task (choosing a date puts the window away) stops Timer1;
// the download window calls this when it is put away so that Timer1 keeps following a
// running set-up download.
void KeepFollowingSetup();
}  // namespace download

}  // namespace bv
