/*
 * Drives the bet-judgement list model for the shell: resetting its rows, giving it its caption at
 * set-up, and refilling it from the main database. Each path ends with a change or set-up
 * notification so the window repaints.
 */
#include "analysis/judgement/judgement_services.h"

#include "analysis/judgement/bet_judgement_query.h"
#include "planners/planner_services.h"
#include "run/main_database.h"
#include "run/run_state.h"

namespace bv {

void ResetBetJudgementList() {
  ResetBetJudgementList(betJudgementList());
  betJudgementList().notifyChanged();
}

void SetupBetJudgementWindow() {
  BetJudgementList& list = betJudgementList();
  list.Caption = QStringLiteral("枠連買目判定データベース");
  list.notifySetUp();
}

void FillBetJudgementList() {
  if (runState().noRefreshFlag) return;
  BetJudgementList& list = betJudgementList();
  QSqlDatabase sql = mainDatabase();
  // Without the analysis database there is nothing to show.
  if (!sql.isOpen()) {
    BlankBetJudgementRows(list);
    list.notifyChanged();
    return;
  }
  // The guard's destructor notifies on every way out of the fill, including an exception leaving
  // FillBetJudgementListOn, so the window repaints after any refill attempt.
  struct Notify {
    BetJudgementList& list;
    ~Notify() { list.notifyChanged(); }
  } notify{list};
  FillBetJudgementListOn(sql, list, CurrentResultPairs(), BracketPlanner().Table[1]);
}

}  // namespace bv
