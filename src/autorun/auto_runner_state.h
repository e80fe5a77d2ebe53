#pragma once
// The state of the runner window RP7200 as plain data: per venue its frame, race table
// and money boxes; the day's totals, the deposit outcome, the stake settings, the buttons'
// enabled state, the four timers' on/off state, the race whose detail is open and the hit
// and miss counters. The window shows it; the runner's timer ticks read and write it.
#include <QString>
#include <QStringList>
#include <array>

#include "autorun/auto_race_table.h"

namespace bv {

inline const QString kVenueNotChosen = QStringLiteral("この会場は選択されていません。");

struct RunnerVenue {
  bool frameShown = false;                                   // Frame1(v)
  QString frameCaption = QStringLiteral("自動購入　１日目");  // Frame1(v) caption
  bool tableVisible = false;                                 // MSHFG(v) shown
  AutoRaceTable table;                                       // MSHFG(v)
  QString C_D;                                               // course note
  QString Text2 = QStringLiteral("100");                     // start amount
  QString TRuison = QStringLiteral("0");                     // invested
  QString Ruison = QStringLiteral("0");                      // cumulative loss
  QString Harai = QStringLiteral("0");                       // payouts
  QString KRitsu = QStringLiteral("0％");                     // recovery rate
  QString S_Shi = QStringLiteral("0");                       // balance

  // A venue counts for the run when its course note names a choice.
  bool counted() const { return C_D != kVenueNotChosen; }
};

// Hits and races in a row without a hit, per venue (entries 0..2 used).
struct HitMissCounters {
  std::array<quint8, 7> HitCount{};
  std::array<quint8, 7> MissCount{};
};

struct AutoRunnerState {
  bool loaded = false;
  bool visible = false;
  QString caption = QStringLiteral("BrevantⅡ 自動プログラム");
  int heightTwips = 3195;
  std::array<RunnerVenue, 3> venues;
  QString Frame2Caption = QStringLiteral("自動機能メニュー");
  // Command1(0) start, Command1(1) stop.
  std::array<bool, 2> Command1Enabled{true, false};
  QString Text1 = QStringLiteral("0");  // loss split
  QString L_AT_Tousi = QStringLiteral("0");
  QString L_AT_Harai = QStringLiteral("0");
  QString L_AT_Balance = QStringLiteral("0");
  QString L_AT_KRitu = QStringLiteral("00.0％");
  QString NKLabel = QStringLiteral("未処理");
  // The run's log: what the user must see of a purchase that went wrong after it may have
  // been made, one line each ("hh:mm:ss venue race: report"), the newest last.
  QStringList log;
  // The log has said that the purchase journal cannot be read (said once a run).
  bool unreadableJournalLogged = false;
  // Frame3 "損金計算係数": the target is loss plus start amount when ticked; the factor.
  bool Check1 = false;
  QString SK = QStringLiteral("0.0108");
  // Timer(0) per date, Timer(v + 1) venue v; each fires every 1000 ms while on.
  std::array<bool, 4> timerOn{};
  // The race whose detail window is open: venue 0..2 and table column 3..14.
  quint8 DetailVenue = 0;
  quint8 DetailColumn = 0;
  HitMissCounters hitMiss;
  // Payout downloads made for a race of a past date that has no payout line yet
  // ([venue][column]); the race is closed after three.
  std::array<std::array<quint8, kTableColumns>, 3> payoutDownloads{};

  bool anyTimerOn() const { return timerOn[0] || timerOn[1] || timerOn[2] || timerOn[3]; }
};

// The window height for the number of venue frames shown (3195, 5160 or 7140 twips).
int RunnerHeightTwips(int shownVenues);

}  // namespace bv
