/*
 * Fills fixture races for the planner tests (race card, win-odds announcements, starred rows),
 * gives the pair index formulas, and drives two flows: buying one row and reloading a date's
 * purchases.
 */
#include "planners/planner_fixture.h"

#include "betting/unfinished_purchases.h"
#include "platform/vb_strings.h"
#include "racedata/day_store.h"
#include "run/run_tables.h"

namespace bv::test {

namespace {
int Bracket(int registered, int h) {
  if (registered <= 8) return h;
  // With 12 registered, horses 1-4 ride alone in brackets 1-4 and the rest pair up: 5-6 in bracket
  // 5, up to 11-12 in bracket 8.
  if (registered <= 16) return h <= 16 - registered ? h : (h + registered - 16 + 1) / 2 + 16 - registered;
  if (h <= 14) return (h + 1) / 2;
  // With 18 registered, horse 15 joins bracket 7 and 16-18 share bracket 8; with 17, horses 15-17
  // share bracket 8.
  return registered == 18 && h == 15 ? 7 : 8;
}
}  // namespace

void PlannerRace::SetCard(int n) {
  Card = RaceCardBrackets();
  for (int h = 1; h <= n; ++h) {
    Card[static_cast<size_t>(h)][0] = QString::number(Bracket(n, h));
    Card[static_cast<size_t>(h)][1] = QString::number(h);
  }
}

void PlannerRace::AddAnnouncement(const QString& hhmmss, const QStringList& odds) {
  // Each call appends after the last filled time slot.
  size_t t = 0;
  while (t < 501 && !Series.OddsTimes[t].isEmpty()) ++t;
  Series.OddsTimes[t] = hhmmss;
  for (int h = 1; h <= 18; ++h)
    Series.WinOddsByTime[t][static_cast<size_t>(h)] =
        h <= odds.size() ? odds[h - 1] : QStringLiteral("   ");
}

void PlannerRace::StarRows(const QStringList& pairs) {
  Rows = DatabaseRows();
  int row = 0;
  for (const QString& p : pairs) {
    Rows[static_cast<size_t>(row)].Pair = p;
    Rows[static_cast<size_t>(row)].BStar = QStringLiteral("*");
    ++row;
  }
  // The other bracket pairs, a <= b in order, fill the rest of the 36 rows.
  for (int a = 1; a <= 8 && row < 36; ++a)
    for (int b = a; b <= 8 && row < 36; ++b) {
      const QString p = QString::number(a) + '-' + QString::number(b);
      if (pairs.contains(p)) continue;
      Rows[static_cast<size_t>(row++)].Pair = p;
    }
}

void ResetSharedPlannerState() {
  BlankCourseTables();
  SteadyBracketPairs() = SteadyPairs();
}

// BracketIndex gives 1-1 as 0, 2-2 as 8 and 8-8 as 35; HorseIndex gives 1-2 as 0, 1-7 as 5 and
// 17-18 as 152.
int BracketIndex(int a, int b) { return (19 * a - a * a - 18) / 2 + (b - a); }
int HorseIndex(int i, int j) { return (37 * i - i * i - 36) / 2 + (j - i) - 1; }

QString BuyOneRow(PlannerModel& model, ScriptedMessages& messages, const QString& combination,
                  int n1, int n2, float odds) {
  model.Setup();
  AddRow(model, combination, n1, n2, odds);
  model.ComputeAccountStakes();
  model.ShowAccountRows();
  const QString stake = model.Display.Lines[0].Tousi;
  messages.answer(MsgAnswer::Yes);
  model.ImageClick(0);
  return stake;
}

QString StartAgain(PlannerModel& model, const QString& dateKey) {
  DayStore& store = runTables().dayStore;
  store.load(dateKey);
  ReportUnfinishedPurchases();
  // The date is read again after the report, so the list is rebuilt from the day file as it stands
  // then.
  store.load(dateKey);
  store.RebuildPurchaseList();
  model.RefreshPurchaseListGrid();
  return model.Display.L_AT_Tousi;
}

}  // namespace bv::test
