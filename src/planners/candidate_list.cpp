// The candidate list of the self-select course: the filters, the paging by 18 lines, the
// sort and the check marks.

#include "planners/planner_model.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

// Entries without positive odds never pass. Filter 0 passes the rest, 1 those with a database
// mark, 2 those with both designations set (and one of them 1 when the view holds any first
// designation), and from 3 up a horse number: filter 5 passes entries with 3 in either slot.
bool admits(const PlannerCombo& e, int filter, bool anyFirstDesignation) {
  if (e.Odds <= 0.0f) return false;
  switch (filter) {
    case 0: return true;
    case 1: return e.DbMark != 0;
    case 2:
      if (e.Designation1 == 0 || e.Designation2 == 0) return false;
      return !anyFirstDesignation || e.Designation1 == 1 || e.Designation2 == 1;
    default: {
      const int n = filter - 2;
      return e.Number1 == n || e.Number2 == n;
    }
  }
}

// 1 gives a filled circle, 2 an open one, and any other value a full-width space that keeps the
// column's width.
QString designationMark(quint8 d) {
  if (d == 1) return QStringLiteral("●");
  if (d == 2) return QStringLiteral("○");
  return QStringLiteral("　");
}

// Pads six spaces on the left and keeps the last six characters, so "12.5" becomes "  12.5".
QString rightSix(const QString& s) { return vb::Right(QStringLiteral("      ") + s, 6); }

}  // namespace

// Entries sit at 1..CandidateCount (append counts before it stores) and 18 lines show, so Max is
// CandidateCount - 17: with 20 candidates, Max 3 shows entries 3 to 20. Each call returns the view
// to the top.
void PlannerModel::setScrollBar() {
  ScrollBarState& bar = Display.VScroll1;
  if (Candidates.CandidateCount < 18) {
    bar.Max = 0;
    bar.Enabled = false;
  } else {
    bar.Max = Candidates.CandidateCount - 17;
    bar.Enabled = true;
  }
  bar.Value = 0;
}

void PlannerModel::FilterCandidates(int filter) {
  Candidates = PlannerCandidateList();
  auto append = [this](const PlannerCombo& e) {
    ++Candidates.CandidateCount;
    Candidates.Entries[static_cast<size_t>(Candidates.CandidateCount)] = e;
  };
  // One candidate per horse 1..18 at announcement WinOddsSnapshotIndex, clamped to 0..500;
  // cancelled, blank or unreadable odds read as -3 and are left out.
  if (config_->winOddsCandidates) {
    const WinOddsSeries series = ReadWinOddsSeries(*sources_);
    const int t = qBound(0, static_cast<int>(WinOddsSnapshotIndex), 500);
    for (int h = 1; h <= 18; ++h) {
      const float odds = WinOddsValue(series.WinOddsByTime[static_cast<size_t>(t)][static_cast<size_t>(h)]);
      if (odds <= 0.0f) continue;
      PlannerCombo e;
      e.Combination = vb::Format(h, QStringLiteral("00"));
      e.Kind = 1;
      e.Number1 = static_cast<quint8>(h);
      e.Odds = odds;
      e.CourseMarks.fill(0);
      append(e);
    }
  } else {
    const int chosen = Display.Option2.chosen;
    const size_t view = chosen == 0 ? 0 : chosen == 1 ? 1 : 2;
    bool anyFirst = false;
    // The first-designation test covers the whole view before filtering, so filter 2 also looks at
    // entries it rejects.
    for (const PlannerCombo& e : Table[view])
      anyFirst = anyFirst || e.Designation1 == 1 || e.Designation2 == 1;
    for (const PlannerCombo& e : Table[view]) {
      if (!admits(e, filter, anyFirst)) continue;
      PlannerCombo copy = e;
      copy.CheckMark = 0;
      append(copy);
    }
  }
  SortBusy = 1;
  ChooseOption5(0);
  SortBusy = 0;
  setScrollBar();
  PaintCandidateList();
}

// View 0 enables only filter 0, view 1 filters 0 to 10, and any other view filters 0 to 2 plus
// each filter k from 3 whose snapshot win odds at k - 3 are positive. Filter 0 is then chosen and
// applied.
void PlannerModel::SwitchFilterKind(int view) {
  auto& enabled = Display.Option3.enabled;
  const PlannerSnapshotOdds odds = ReadSnapshotOdds(*sources_);
  for (int k = 0; k <= 20; ++k) {
    bool on = false;
    if (view == 0) on = k == 0;
    else if (view == 1) on = k <= 10;
    else on = k <= 2 || odds.Win[static_cast<size_t>(k - 3)] > 0.0f;
    enabled[static_cast<size_t>(k)] = on;
  }
  SetupBusy = 1;
  ChooseOption3(0);
  SetupBusy = 0;
  FilterCandidates(0);
}

// Line i shows entry Value + i; an entry past 152 or without positive odds gives a blank line that
// cannot be dragged.
void PlannerModel::PaintCandidateList() {
  const int first = Display.VScroll1.Value;
  for (int i = 0; i < 18; ++i) {
    CandidateLine& line = Display.Candidates[static_cast<size_t>(i)];
    const int e = first + i;
    const PlannerCombo* entry =
        e >= 0 && e < 153 ? &Candidates.Entries[static_cast<size_t>(e)] : nullptr;
    if (!entry || entry->Odds <= 0.0f) {
      line.Tick.clear();
      line.Caption.clear();
      line.Back = colour::kWhite;
      line.Fore = colour::kBlack;
      line.Draggable = false;
      continue;
    }
    // The combination is cut or padded to 5, the odds and the odds times factor are each
    // right-aligned in six with one decimal, then ■ for DbMark 1. Odds 4.2 with factor 0.8 give "
    // 4.2" and "   3.4".
    QString caption = QStringLiteral(" ") + vb::Left(entry->Combination + QStringLiteral("     "), 5) +
                      QStringLiteral(" ") + rightSix(vb::Format(entry->Odds, QStringLiteral("0.0"))) +
                      QStringLiteral(" ") +
                      rightSix(vb::Format(vb::CSng(static_cast<double>(entry->Odds) *
                                                   static_cast<double>(config_->factor)),
                                          QStringLiteral("0.0"))) +
                      QStringLiteral(" ") +
                      (entry->DbMark == 1 ? QStringLiteral("■") : QStringLiteral("　"));
    if (config_->bracketPainter) {
      // The graph's designations of the two brackets; nothing for a bracket without one.
      const QString head = vb::Left(entry->Combination, 5);
      caption += QStringLiteral(" ");
      // Mid counts from 1, so for "1-2" the brackets read are "1" and "2". Designation 2 adds ○,
      // any other nonzero value ●, and 0 adds nothing.
      for (const QString& bracketText : {vb::Mid(head, 1, 1), vb::Mid(head, 3)}) {
        const quint8 d = ReadBracketDesignation(*sources_, static_cast<int>(vb::Val(bracketText)));
        if (d == 2) caption += QStringLiteral("○");
        else if (d != 0) caption += QStringLiteral("●");
      }
    } else {
      caption += QStringLiteral(" ") + designationMark(entry->Designation1) +
                 designationMark(entry->Designation2) + QStringLiteral(" ") + entry->Combination;
    }
    line.Caption = caption;
    // The entry index travels with the line, so a tick still finds its entry after scrolling.
    line.Tag = QString::number(e);
    line.Draggable = true;
    const bool ticked = entry->CheckMark == 1;
    line.Tick = ticked ? QStringLiteral("■") : QStringLiteral("□");
    line.Back = ticked ? kTickedBack : colour::kWhite;
    line.Fore = ticked ? colour::kWhite : colour::kBlack;
  }
  notifyDisplay();
}

void PlannerModel::SortCandidates(int order) {
  const int last = Candidates.CandidateCount;
  if (last <= 0) return;
  // Order 1 sorts by odds and any other order by Number1 x 100 + Number2: 3-12 keys 312, 12-3 keys
  // 1203.
  auto key = [order](const PlannerCombo& e) {
    return order == 1 ? static_cast<double>(e.Odds) : e.Number1 * 100.0 + e.Number2;
  };
  auto& entries = Candidates.Entries;
  // Ascending exchange sort over indices 0 to CandidateCount inclusive.
  for (int i = 0; i < last; ++i)
    for (int j = i + 1; j <= last; ++j)
      if (key(entries[static_cast<size_t>(i)]) > key(entries[static_cast<size_t>(j)]))
        std::swap(entries[static_cast<size_t>(i)], entries[static_cast<size_t>(j)]);
  setScrollBar();
  PaintCandidateList();
}

void PlannerModel::ToggleCheckMark(int line) {
  if (line < 0 || line > 17) return;
  // Only blank lines have an empty tick, so a click on one is ignored even though it keeps its
  // earlier tag.
  if (vb::Trim(Display.Candidates[static_cast<size_t>(line)].Tick).isEmpty()) return;
  const int e = static_cast<int>(vb::Val(Display.Candidates[static_cast<size_t>(line)].Tag));
  if (e < 0 || e > 152) return;
  PlannerCombo& entry = Candidates.Entries[static_cast<size_t>(e)];
  if (entry.CheckMark == 1) {
    entry.CheckMark = 0;
    --Candidates.CheckMarkCount;
  } else {
    entry.CheckMark = 1;
    ++Candidates.CheckMarkCount;
  }
  PaintCandidateList();
}

void PlannerModel::SelectAllCandidates() {
  Candidates.CheckMarkCount = 0;
  for (int i = 0; i <= Candidates.CandidateCount; ++i) {
    Candidates.Entries[static_cast<size_t>(i)].CheckMark = 1;
    ++Candidates.CheckMarkCount;
  }
  PaintCandidateList();
}

}  // namespace bv
