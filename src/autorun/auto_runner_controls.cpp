/*
 * Turns the runner window's events into changes of the shared auto-run session, then asks the
 * windows to redraw from it. Start and stop switch the status cells, the timers and the two
 * Command1 buttons. A status cell click moves one venue between an emergency stop and a resumed
 * run. The money boxes check their text on Enter and write back a corrected value. The end path
 * resets both the setup and runner states before unloading the windows, and stop and end presses
 * go through a deferred request.
 */
#include "autorun/auto_runner_controls.h"

#include "autorun/auto_settings.h"
#include "autorun/autorun_session.h"
#include "platform/messages.h"
#include "platform/step_after_work.h"
#include "platform/vb_strings.h"
#include "kit/key_filter.h"

namespace bv {

namespace {

// Enter's code, compared both with KeyPress characters and with KeyUp key codes.
constexpr qint16 kEnter = 13;

void refreshWindows() {
  if (AutoRunWindows* w = autorun::windows()) w->refresh();
}

bool isNumericText(const QString& text) {
  bool ok = false;
  text.trimmed().toDouble(&ok);
  return ok;
}

void warn(const QString& text) { messages::show(text, MsgButtons::Ok, MsgIcon::Exclamation); }

bool runIsLoaded() { return autoRun().runner.loaded; }

bool validVenue(int v) { return v >= 0 && v < 3; }

// A money box read as a whole number of yen (a 32-bit integer).
qint32 money(const QString& text) {
  // Clamping to the qint32 range before vb::CLng keeps the cast from overflowing, so "3000000000"
  // gives 2147483647.
  const double v = vb::Val(text);
  if (v > 2147483647.0) return 2147483647;
  if (v < -2147483648.0) return -2147483647 - 1;
  return static_cast<qint32>(vb::CLng(v));
}

}  // namespace

void RunnerCommand1Click(int index) {
  const AutoSetupState& s = autoRun().setup;
  AutoRunnerState& r = autoRun().runner;
  if (index == 0) {
    for (RunnerVenue& venue : r.venues) {
      if (venue.counted()) venue.table.setStatus(kStatusRunning);
    }
    // With Option2 at 1 (one-day totals), only the per-date timer runs. Otherwise each shown venue
    // with a post time gets its own timer.
    if (s.Option2 == 1) {
      r.timerOn[0] = true;
    } else {
      for (int v = 0; v < 3; ++v) {
        if (r.venues[v].frameShown && r.venues[v].table.hasRaceToRun()) r.timerOn[v + 1] = true;
      }
    }
    r.Command1Enabled = {false, true};
  } else if (index == 1) {
    for (RunnerVenue& venue : r.venues) {
      // Only tables whose status cell holds text are marked stopped, so a venue that was never
      // started keeps its blank cell.
      if (venue.tableVisible && !venue.table.status().isEmpty()) venue.table.setStatus(kStatusStopped);
    }
    r.timerOn = {};
    r.Command1Enabled = {true, false};
  }
  refreshWindows();
}

void RunnerTableClick(int venue, int row, int column) {
  if (!validVenue(venue)) return;
  const AutoSetupState& s = autoRun().setup;
  AutoRunnerState& r = autoRun().runner;
  AutoRaceTable& table = r.venues[venue].table;
  if (row == kStatusRow && column == kTitleColumn) {
    table.Row = row;
    table.Col = column;
    // In one-day totals mode a venue cannot be stopped on its own, only through the stop button.
    if (s.Option2 == 1) {
      messages::show(QStringLiteral("1日集計の場合は上記ボタンで止めて下さい。"));
      return;
    }
    const QString status = table.status();
    if (status == kStatusRunning || status == kStatusResumed) {
      const QString question = QStringLiteral("現在このレースは進行中です。\r\n緊急停止中しますか？\r\n\r\n"
                                               "注意！！このメッセージが出ているだけでは止まりません！！");
      // Only a Yes answer turns the venue's timer off; the timer is switched off before the status
      // is rewritten.
      if (messages::show(question, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes) {
        r.timerOn[venue + 1] = false;
        table.setStatus(kStatusEmergency);
      }
    } else if (status == kStatusStopped || status == kStatusEmergency) {
      r.timerOn[venue + 1] = true;
      table.setStatus(kStatusResumed);
    }
    refreshWindows();
    return;
  }
  // Clicks on title rows, hidden cells or non-race columns open no detail, and neither do columns
  // without a post time.
  if (row < kPostTimeRow || column < kFirstRaceColumn || column > kLastRaceColumn) return;
  if (table.text(kPostTimeRow, column).isEmpty()) return;
  // The venue and column are recorded so the open detail is known to belong to this race.
  r.DetailVenue = static_cast<quint8>(venue);
  r.DetailColumn = static_cast<quint8>(column);
  if (AutoRunWindows* w = autorun::windows()) w->showRaceDetail(RaceDetailText(venue, column));
}

QString RaceDetailText(int venue, int column) {
  if (!validVenue(venue)) return QString();
  const RunnerVenue& v = autoRun().runner.venues[venue];
  // column - 2 is the race number, so column 5 gives race 3.
  QString text = v.frameCaption + QLatin1Char(' ') + QString::number(column - 2) + QStringLiteral("レース;");
  for (int row = kPostTimeRow; row <= kLastRow; ++row) text += v.table.text(row, column) + QLatin1Char(';');
  return text;
}

void RuisonKeyPress(int venue, qint16& keyAscii) {
  if (!validVenue(venue)) return;
  if (keyAscii != kEnter) {
    FilterKeyPress(kNumericSingleByteMask, kNumericDoubleByteMask, keyAscii);
    return;
  }
  QString& box = autoRun().runner.venues[venue].Ruison;
  // An empty box becomes "0" first, so it passes the numeric test. A non-numeric text becomes
  // "1000", and any value above 100000 becomes "0".
  if (vb::Trim(box).isEmpty()) box = QStringLiteral("0");
  if (!isNumericText(box)) {
    warn(QStringLiteral("数値のみ入力可能です。"));
    box = QStringLiteral("1000");
  }
  if (vb::Val(box) > 100000) {
    warn(QStringLiteral("金額が大きすぎます。"));
    box = QStringLiteral("0");
  }
  refreshWindows();
}

void LossSplitKeyPress(qint16& keyAscii) {
  if (keyAscii != kEnter) {
    FilterKeyPress(kNumericSingleByteMask, kNumericDoubleByteMask, keyAscii);
    return;
  }
  AutoRunnerState& r = autoRun().runner;
  QString& box = r.Text1;
  // A box holding just 0 leaves everything unchanged, so Enter on the default value spreads
  // nothing.
  if (vb::Trim(box) == QLatin1String("0")) return;
  if (vb::Trim(box).isEmpty()) box = QStringLiteral("1000");
  if (!isNumericText(box)) {
    warn(QStringLiteral("数値のみ入力可能です。"));
    box = QStringLiteral("1000");
  }
  if (vb::Val(box) > 1000000) {
    warn(QStringLiteral("金額が大きすぎます。"));
    box = QStringLiteral("1000");
  }
  if (vb::Val(box) < 100) {
    warn(QStringLiteral("金額は100円からです"));
    box = QStringLiteral("100");
  }
  // The amount is cut down to whole hundreds, so 1250 becomes 1200.
  const qint32 amount = money(box) / 100 * 100;
  box = QString::number(amount);
  int counted = 0;
  for (const RunnerVenue& v : r.venues) counted += v.counted() ? 1 : 0;
  if (counted > 0) {
    // The share is not rounded to hundreds: 1000 split over three counted venues adds 333 to each
    // loss, 999 in all.
    const qint32 share = static_cast<qint32>(vb::CLng(static_cast<double>(amount) / counted));
    for (RunnerVenue& v : r.venues) {
      // Summing in 64 bits keeps a loss near the qint32 limit from overflowing before it is
      // formatted.
      if (v.counted()) v.Ruison = QString::number(static_cast<qint64>(money(v.Ruison)) + share);
    }
  }
  refreshWindows();
}

void StartAmountKeyUp(int venue, int keyCode) {
  if (!validVenue(venue) || keyCode != kEnter) return;
  AutoSetupState& s = autoRun().setup;
  RunnerVenue& v = autoRun().runner.venues[venue];
  // The settings are written only when the start amount differs from the setup's, but the loss is
  // reset in either case.
  if (s.venues[venue].Text2 != v.Text2) {
    s.venues[venue].Text2 = v.Text2;
    SaveAutoProgramSettings(s);
  }
  v.Ruison = QStringLiteral("0");
  refreshWindows();
}

void RunnerEndClick() { EndAutoPurchase(); }

void RunnerStopPressed() {
  // The static request is shared by every press, so presses made while one is pending are carried
  // out once.
  static StepAfterWork request;
  request.run([] { RunnerCommand1Click(1); }, runIsLoaded);
}

void RunnerEndPressed() {
  static StepAfterWork request;
  request.run(RunnerEndClick, runIsLoaded);
}

void EndAutoPurchase() {
  // The flag stops a nested call, such as a window close reached through the unloads below, from
  // ending the run a second time.
  static bool ending = false;
  if (ending) return;
  ending = true;
  AutoRunSession& session = autoRun();
  AutoRunWindows* w = autorun::windows();
  // loaded is read here because the runner state is reset to its defaults below, which clears it.
  const bool runnerLoaded = session.runner.loaded;
  // The timers go off before any refresh or reset, so no timer stays on during the teardown.
  session.runner.timerOn = {};
  if (w && runnerLoaded) {
    w->refresh();
    w->enableMainLists();
  }
  session.setup = AutoSetupState{};
  session.runner = AutoRunnerState{};
  if (w) {
    w->showMainWindow();
    w->unload(QStringLiteral("RP7100"));
    w->unload(QStringLiteral("RP7200"));
    w->unload(QStringLiteral("RP7300"));
    w->setMenuButtonVisible(true);
  }
  ending = false;
}

}  // namespace bv
