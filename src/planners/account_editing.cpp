// Editing the account by hand: candidates dropped on the account are added, account
// lines dropped on the candidate list are removed, a second drop within one period of the
// main window's timer runs the other operation, and the clear button empties the account.
#include "planners/course_tables.h"
#include "planners/planner_model.h"
#include "platform/messages.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

// Control names are compared trimmed and upper-cased, so case and surrounding spaces don't matter.
QString sourceName(const DragSource& source) { return vb::Trim(source.ControlName).toUpper(); }

// The number of a Tag, or -1 when it is empty or no whole number.
int tagNumber(const QString& tag) {
  // Parses the trimmed text. Anything toInt refuses, including empty text, yields -1, which every
  // caller's range check rejects.
  bool ok = false;
  const int n = vb::Trim(tag).toInt(&ok);
  return ok ? n : -1;
}

}  // namespace

// Writes into the slot at RowCount, so callers must keep RowCount below 18 first. The kind comes
// from the candidate or from the configured kind, and the expected odds are derived from the odds
// by the configured factor.
void PlannerModel::appendRow(const PlannerCombo& entry) {
  PlannerAccount& account = Accounts[0];
  AccountRow& row = account.Rows[account.RowCount];
  row = AccountRow();
  row.Kind = config_->appendsEntryKind ? entry.Kind : config_->kind;
  row.Combination = entry.Combination;
  row.Number1 = entry.Number1;
  row.Number2 = entry.Number2;
  row.Odds = entry.Odds;
  row.ExpectedOdds = ExpectedOdds(entry.Odds, config_->factor);
  ++account.RowCount;
}

void PlannerModel::AddDraggedCandidates(int, const DragSource& source) {
  // Only drags from this model's L_KAIMEMOTO control are taken, and the tag must pick an entry
  // from 0 to 152.
  if (source.Owner != this || sourceName(source) != QStringLiteral("L_KAIMEMOTO")) return;
  const int e = tagNumber(source.Tag);
  if (e < 0 || e > 152) return;
  PlannerAccount& account = Accounts[0];
  if (account.RowCount >= 18) {
    messages::show(QStringLiteral("これ以上買い目を増やすことができません"), MsgButtons::Ok,
                   MsgIcon::Exclamation);
    return;
  }
  auto& entries = Candidates.Entries;
  // A dropped entry that is checked adds every entry marked 1 instead of itself. When more are
  // checked than the slots left, the user is asked first; on Yes, entries are added in list order
  // until the account is full, and each added entry has its mark cleared.
  if (entries[static_cast<size_t>(e)].CheckMark != 0) {
    if (account.RowCount + Candidates.CheckMarkCount > 18 &&
        messages::show(QStringLiteral("買い目を複数指定していますが、全ての買い目をこのAccountに追加できません。") +
                           QStringLiteral("\r\n") + QStringLiteral("買い目の一部を追加しますか？"),
                       MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
      return;
    for (PlannerCombo& entry : entries) {
      if (account.RowCount >= 18) break;
      if (entry.CheckMark != 1) continue;
      appendRow(entry);
      entry.CheckMark = 0;
      --Candidates.CheckMarkCount;
    }
  } else {
    appendRow(entries[static_cast<size_t>(e)]);
  }
  // Stakes are recomputed before the display is rebuilt, since ShowAccountRows reads each row's
  // stake and the totals.
  ComputeAccountStakes();
  ShowAccountRows();
}

void PlannerModel::RemoveDraggedRow(int, const DragSource& source) {
  // Only drags from L_KAIME are taken, and the tag is read as the row's index in the stored rows.
  if (source.Owner != this || sourceName(source) != QStringLiteral("L_KAIME")) return;
  const int r = tagNumber(source.Tag);
  PlannerAccount& account = Accounts[0];
  if (r < 0 || r > 17 || account.RowCount == 0) return;
  // The later rows shift up one place and slot 17 is reset, so the filled rows stay packed from
  // slot 0.
  for (int k = r; k < 17; ++k) account.Rows[static_cast<size_t>(k)] = account.Rows[static_cast<size_t>(k + 1)];
  account.Rows[17] = AccountRow();
  --account.RowCount;
  ComputeAccountStakes();
  ShowAccountRows();
}

void PlannerModel::DropOnCandidateLine(int index, const DragSource& source) {
  // ButtonsHeld blocks drops on the candidate list; the account cell has no such check.
  if (source.Owner != this || ButtonsHeld()) return;
  RemoveDraggedRow(index, source);
  // A drop that raises the count past 1 also runs the other operation and resets the count. Each
  // operation checks the source's control name, so only the one that matches the source acts.
  if (++DragDropCount() > 1) {
    AddDraggedCandidates(index, source);
    DragDropCount() = 0;
  }
}

void PlannerModel::DropOnAccountCell(int index, const DragSource& source) {
  if (source.Owner != this) return;
  AddDraggedCandidates(index, source);
  if (++DragDropCount() > 1) {
    RemoveDraggedRow(index, source);
    DragDropCount() = 0;
  }
}

void PlannerModel::ClearAccount() {
  // Nothing is asked when the account is already empty, and any answer but Yes leaves it
  // unchanged.
  if (ButtonsHeld() || Accounts[0].RowCount == 0) return;
  if (messages::show(QStringLiteral("選択された買い目が全て消去されます。") + QStringLiteral("\r\n") +
                         QStringLiteral("よろしいですか？"),
                     MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
    return;
  // All 18 slots are reset, not only the used ones.
  Accounts[0].Rows.fill(AccountRow());
  Accounts[0].RowCount = 0;
  ComputeAccountStakes();
  ShowAccountRows();
}

}  // namespace bv
