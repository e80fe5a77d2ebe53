#pragma once
// The two pauses derived from the options window's delay text ("0.7秒", "1.0秒　普通のパソコン"):
// the pause between download steps and the pause after each line written to a day file.
#include <QString>

namespace bv {

struct Pauses {
  int downloadStepDelay = 0;  // ms
  int lineSaveDelay = 0;      // ms
};

// The seconds of a delay text: its first three characters read as a number, held in
// single precision.
float DelaySeconds(const QString& delayText);
// At start-up: s x 1000 + 100 and s x 3 ("0.7秒" gives 800 and 2).
Pauses StartupPauses(const QString& delayText);
// After the options are accepted: s x 1000 and s x 5 ("0.7秒" gives 700 and 3).
Pauses AcceptedPauses(const QString& delayText);

}  // namespace bv
