#pragma once
// The program's settings: one text per key of application "BV2", section "Config" in the
// settings store. The betting-service login data (IPAT1 .. IPAT5) are kept in the secret
// store under the same names and never reach the settings file.
#include <QString>
#include <array>

namespace bv {

struct Settings {
  QString T8;                    // lead time of the automatic purchase, e.g. "15分"
  QString T9;                    // delay of the automatic purchase's results step, e.g. "10分"
  QString T10;                   // the delay text ("1.0秒　普通のパソコン")
  std::array<QString, 5> IPAT;   // IPAT1 .. IPAT5: INET-ID, subscriber number, PIN,
                                 // P-ARS number, the PIN typed again
  std::array<QString, 10> C;     // C1 .. C10: C1..C8 "1"/"0" data to read with the odds,
                                 // C9 automatic odds reading "0".."3",
                                 // C10 error handling of the automatic purchase "0".."2"
  QString Time;                  // kept as stored; nothing reads it

  QString& c(int n) { return C[n - 1]; }  // C1 .. C10 by number
  const QString& c(int n) const { return C[n - 1]; }
};

// The settings variables of the run.
Settings& currentSettings();

// Reads every key with its default ("1" for C10, else empty) into the variables.
void LoadSettings();
// Writes every variable to its key (a login value left as it was read is not written
// again); false when the settings file or the secret store could not be written.
bool SaveSettings();

}  // namespace bv
