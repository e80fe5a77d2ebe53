// The courses: each picks up to 18 bets of the race by its rule and writes them as the
// rows of account 0. A course measures the bets it takes by their composite odds.
#include <QTime>
#include <optional>
#include <vector>

#include "planners/course_tables.h"
#include "planners/design_thresholds.h"
#include "planners/planner_model.h"
#include "platform/pauser.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

// Free entries may be taken, Taken ones become account rows at the end, and Excluded ones are
// never considered.
enum class EntryState { Free, Taken, Excluded };

// One bet's working copy for a single course run; Mark is that course's mark from the table.
struct WorkEntry {
  QString Combination;
  quint8 Number1 = 0;
  quint8 Number2 = 0;
  float Odds = 0.0f;
  quint8 Mark = 0;
  EntryState State = EntryState::Free;
};

using WorkList = std::vector<WorkEntry>;

// Ascending exchange sort: i before j, exchanged when the key at i is greater.
template <class Key>
void ExchangeSort(WorkList& list, size_t count, Key key) {
  // For odds 5, 2, 8, i = 0 swaps 5 and 2, giving 2, 5, 8.
  for (size_t i = 0; i + 1 < count; ++i)
    for (size_t j = i + 1; j < count; ++j)
      if (key(list[i]) > key(list[j])) std::swap(list[i], list[j]);
}

// The win planner's sort: every pair of positions, exchanged when the first is lower.
void WinSort(WorkList& list, size_t count) {
  // Every pair is met in both orders, so the result is ascending: for 1, 2 the entries swap at j =
  // 0, k = 1 and swap back at j = 1, k = 0.
  for (size_t j = 0; j < count; ++j)
    for (size_t k = 0; k < count; ++k)
      if (list[j].Odds < list[k].Odds) std::swap(list[j], list[k]);
}

// The walk of one course over its working list.
class CourseWalk {
 public:
  CourseWalk(const PlannerConfig& config, const CourseSpec& spec, WorkList& list)
      : config_(config), spec_(spec), list_(list),
        threshold_(DebugKaimeValue(spec.thresholdTB)) {}

  int rowCount() const { return rows_; }

  // 1 / (odds x factor): what a taken entry adds to its sum.
  double term(const WorkEntry& e) const {
    // Odds 4.0 with factor 0.8 add 1 / 3.2 = 0.3125.
    return 1.0 / (static_cast<double>(e.Odds) * static_cast<double>(config_.factor));
  }

  // The composite odds of the sum with the entry added must reach the threshold. Sum 0.3125 plus
  // odds 5 at factor 0.8 gives 1 / 0.5625 = 1.78. PlainFirstPasses lets the first entry through
  // and adds later entries as bare 1 / odds.
  bool passes(float sum, const WorkEntry& e) const {
    if (config_.composite == CompositeForm::PlainFirstPasses) {
      if (sum == 0.0f) return true;
      return vb::CSng(1.0 / (1.0 / static_cast<double>(e.Odds) + sum)) >= threshold_;
    }
    return vb::CSng(1.0 / (static_cast<double>(sum) + term(e))) >= threshold_;
  }

  // An entry the course looks at: free, with odds, inside the course's floor.
  bool considered(const WorkEntry& e) const {
    if (e.State != EntryState::Free || e.Odds <= 0.0f) return false;
    // ProductAtLeastTB compares odds times factor, rounded to single precision; OddsAboveTB
    // compares the bare odds and needs them strictly above the floor.
    switch (spec_.floor) {
      case CourseFloor::None: return true;
      case CourseFloor::OddsAboveTB: return e.Odds > DebugKaimeValue(spec_.floorTB);
      case CourseFloor::ProductAtLeastTB:
        return vb::CSng(static_cast<double>(e.Odds) * static_cast<double>(config_.factor)) >=
               DebugKaimeValue(spec_.floorTB);
    }
    return false;
  }

  // Takes an entry into sum; false when the account was already full (the entry is
  // marked but not counted).
  bool take(WorkEntry& e, float& sum) {
    // The entry is marked and the sum grows even when the account is full, so a 19th take still
    // marks its entry; the write-out stops at 18 rows.
    e.State = EntryState::Taken;
    sum = vb::CSng(static_cast<double>(sum) + term(e));
    if (rows_ >= 18) return false;
    ++rows_;
    return true;
  }

  // Walks the first count entries in list order. An entry not considered is passed over, but the
  // first one that fails the threshold or finds the account full ends the course.
  void stopRule(size_t count) {
    float sum = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      WorkEntry& e = list_[i];
      if (!considered(e)) continue;
      if (!passes(sum, e) || !take(e, sum)) return;
    }
  }

  // An entry is passed over only when neither sum admits it. Otherwise it goes to the sum whose
  // turn it is, and the turns alternate with each take.
  void twoSumRule() {
    std::array<float, 2> sums{0.0f, 0.0f};
    size_t turn = 0;
    for (WorkEntry& e : list_) {
      if (!considered(e)) continue;
      if (!passes(sums[0], e) && !passes(sums[1], e)) continue;
      if (!take(e, sums[turn])) return;
      turn ^= 1;
    }
  }

  void threeSumRule() {
    std::array<float, 3> sums{0.0f, 0.0f, 0.0f};
    // Starting at 2 makes the first try sum 0. Each entry tries up to three sums, beginning after
    // the last one tried, and joins the first that admits it; an entry no sum admits stays free.
    size_t pointer = 2;
    for (WorkEntry& e : list_) {
      if (!considered(e)) continue;
      for (int attempt = 0; attempt < 3; ++attempt) {
        pointer = (pointer + 1) % 3;
        if (!passes(sums[pointer], e)) continue;
        if (!take(e, sums[pointer])) return;
        break;
      }
    }
  }

  // The starred database rows' pairs, in the window's order (at most 35).
  static QStringList starredPairs(const DatabaseRows& rows) {
    // Collects rows whose trimmed BStar or PStar is "*", in row order, stopping at 35 pairs.
    QStringList pairs;
    for (const DatabaseRowMarks& row : rows) {
      if (pairs.size() >= 35) break;
      if (vb::Trim(row.BStar) == QStringLiteral("*") || vb::Trim(row.PStar) == QStringLiteral("*"))
        pairs << row.Pair;
    }
    return pairs;
  }

  WorkEntry* find(const QString& pair) {
    if (pair.isEmpty()) return nullptr;
    for (WorkEntry& e : list_)
      if (e.Combination == pair) return &e;
    return nullptr;
  }

  // Bracket ステディ: the first five starred pairs; the pairs taken are remembered.
  void firstFiveStarred(const QStringList& starred, QStringList& steady) {
    // Only the first five starred pairs count. A pair that is missing, not considered or failing
    // is passed over without ending the walk, and only pairs that fit the account go to steady.
    float sum = 0.0f;
    for (int place = 0; place < 5 && place < starred.size(); ++place) {
      WorkEntry* e = find(starred[place]);
      if (!e || !considered(*e) || !passes(sum, *e)) continue;
      if (take(*e, sum)) steady << e->Combination;
    }
  }

  // Bracket ジャックポット: every starred pair from the last to the first.
  void starredLastToFirst(const QStringList& starred) {
    // Walks the starred pairs backwards with the same skips; a full account does not end the walk.
    float sum = 0.0f;
    for (int place = static_cast<int>(starred.size()) - 1; place >= 0; --place) {
      WorkEntry* e = find(starred[place]);
      if (!e || !considered(*e) || !passes(sum, *e)) continue;
      take(*e, sum);
    }
  }

  // Win ジャックポット: from the longest odds down with its running value V.
  void winJackpot(size_t count) {
    // Walks from the last position, the longest odds after the ascending sort. The first
    // considered entry sets V to 100 / x unchecked. Odds above 20 add 100 / x and set raised. The
    // next entry of 20 or less first divides V by 100, then must keep 1 / (1/x + V) at or above
    // the threshold or the walk ends. At factor 0.8, odds 30 and 25 give V 9.17; odds 10 divide it
    // to 0.0917 and give 4.62.
    double v = 0.0;
    bool raised = false;
    float unusedSum = 0.0f;
    for (int i = static_cast<int>(count) - 1; i >= 0; --i) {
      WorkEntry& e = list_[static_cast<size_t>(i)];
      if (!considered(e)) continue;
      const double x = static_cast<double>(e.Odds) * static_cast<double>(config_.factor);
      if (v == 0.0) {
        v = 100.0 / x;
      } else if (e.Odds > 20.0f) {
        v += 100.0 / x;
        raised = true;
      } else {
        if (raised) {
          v /= 100.0;
          raised = false;
        }
        const float c = vb::CSng(1.0 / (1.0 / x + v));
        if (threshold_ > c) return;
        v += 100.0 / x;
      }
      take(e, unusedSum);
    }
  }

 private:
  const PlannerConfig& config_;
  const CourseSpec& spec_;
  WorkList& list_;
  float threshold_;
  int rows_ = 0;
};

WorkEntry FromCombo(const PlannerCombo& c, int course) {
  WorkEntry e;
  e.Combination = c.Combination;
  e.Number1 = c.Number1;
  e.Number2 = c.Number2;
  e.Odds = c.Odds;
  e.Mark = c.CourseMarks[static_cast<size_t>(course)];
  return e;
}

// The horse-number texts of the race card rows in bracket b ("3").
QStringList HorsesOfBracket(const RaceCardBrackets& card, const QString& bracket) {
  // Column 0 of a card row is matched against the bracket and column 1 is returned; an empty
  // bracket gives none.
  QStringList horses;
  if (bracket.isEmpty()) return horses;
  for (const auto& row : card)
    if (row[0] == bracket) horses << row[1];
  return horses;
}

// hhnnss of a time text ("9:50:00") moved by minutes; empty for a text that is no time.
std::optional<int> TimeNumber(const QString& text, int minutes) {
  // Takes two or three colon-separated numbers, and the move wraps past midnight as QTime does.
  // "9:50:00" moved by -10 gives 94000 and "0:05" gives 235500; "9" or "9:61" gives nothing.
  const QStringList parts = vb::Trim(text).split(QLatin1Char(':'));
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  bool okH = false, okM = false, okS = true;
  const int h = parts[0].toInt(&okH);
  const int m = parts[1].toInt(&okM);
  const int s = parts.size() == 3 ? parts[2].toInt(&okS) : 0;
  const QTime t(h, m, s);
  if (!okH || !okM || !okS || !t.isValid()) return std::nullopt;
  const QTime moved = t.addSecs(minutes * 60);
  return moved.hour() * 10000 + moved.minute() * 100 + moved.second();
}

// The announcement the win courses read: the last one not later than ten minutes
// before the post time once the series reaches back before 09:10; else the latest.
// -1 when the race has no announcement.
int ChooseAnnouncement(const WinOddsSeries& series, const QString& postTime) {
  int count = 501;
  for (int i = 0; i <= 500; ++i)
    if (series.OddsTimes[static_cast<size_t>(i)].isEmpty()) {
      count = i;
      break;
    }
  int stop = count;
  // A blank post time, or one that is no time, leaves the latest announcement.
  const std::optional<int> limit =
      vb::Trim(postTime).isEmpty() ? std::nullopt : TimeNumber(postTime, -10);
  if (limit) {
    stop = 501;
    bool early = false;
    // Once a time below 91000 has been seen, the first later time past the limit stops the scan
    // and the one before it is chosen. Times 90500, 91500, 94500 with post time 9:50 (limit 94000)
    // stop at 2 and choose 1.
    for (int i = 0; i <= 500; ++i) {
      const QString& time = series.OddsTimes[static_cast<size_t>(i)];
      if (time.isEmpty()) {
        stop = i;
        break;
      }
      const double v = vb::Val(time);
      if (v < 91000) early = true;
      if (early && v > *limit) {
        stop = i;
        break;
      }
    }
  }
  // -1 when the first time is empty.
  return stop - 1;
}

}  // namespace

float WinOddsValue(const QString& text) {
  // The cancellation text, three spaces and any text that is no number all read as -3.
  if (text == QStringLiteral("取消") || text == QStringLiteral("   ")) return -3.0f;
  bool ok = false;
  const double v = vb::Trim(text).toDouble(&ok);
  return ok ? vb::CSng(v) : -3.0f;
}

void PlannerModel::RunPlannerCourse(int course) {
  // Course 5 is self-select: it shows the candidate frame and list and fills them instead of
  // choosing bets. With winOddsCandidates, the list is filled only through SwitchFilterKind.
  if (course == 5) {
    Display.Frame3Visible = true;
    Display.Picture2Visible = true;
    if (config_->selfSelectSwitchesKind) {
      SetupBusy = 1;
      Display.Option2.enabled.fill(true);
      ChooseOption2(1);
      SetupBusy = 0;
    }
    SetupBusy = 1;
    ChooseOption3(0);
    SetupBusy = 0;
    if (config_->selfSelectSwitchesKind) SwitchFilterKind(1);
    if (!config_->winOddsCandidates) FilterCandidates(0);
    return;
  }
  Display.Frame3Visible = false;
  Display.Picture2Visible = false;
  if (config_->selfSelectSwitchesKind) Display.Option2.enabled.fill(false);
  // Pending events run first; the bets are chosen into account 0 before the stakes are computed
  // and the rows shown.
  pauser::pumpEvents();
  SelectCourseBets(course);
  ComputeAccountStakes();
  ShowAccountRows();
}

void PlannerModel::SelectCourseBets(int course) {
  // Every account is cleared first, so a course outside 0..7 or with rule Nothing leaves them all
  // empty.
  for (PlannerAccount& a : Accounts) a = PlannerAccount();
  if (course < 0 || course > 7) return;
  const CourseSpec& spec = config_->courses[static_cast<size_t>(course)];
  if (spec.rule == CourseRule::Nothing) return;

  WorkList list;
  size_t walked = 0;  // the positions the win walks cover
  const auto& view = Table[1];
  switch (spec.source) {
    // Only pairs this course marked that have odds, in ascending order of odds.
    case CourseSource::MarkedPairs:
      for (int k = 0; k < config_->comboCount; ++k) {
        const PlannerCombo& c = view[static_cast<size_t>(k)];
        if (c.CourseMarks[static_cast<size_t>(course)] > 0 && c.Odds > 0.0f)
          list.push_back(FromCombo(c, course));
      }
      ExchangeSort(list, list.size(), [](const WorkEntry& e) { return e.Odds; });
      break;
    case CourseSource::AllPairs:
      // Every pair is listed, ordered by the course's mark; pairs without positive odds are listed
      // but never considered.
      for (int k = 0; k < config_->comboCount; ++k)
        list.push_back(FromCombo(view[static_cast<size_t>(k)], course));
      ExchangeSort(list, list.size(), [](const WorkEntry& e) { return e.Mark; });
      break;
    case CourseSource::AllCombos:
      for (int k = 0; k < config_->comboCount; ++k) {
        WorkEntry e = FromCombo(view[static_cast<size_t>(k)], course);
        if (e.Odds == -3.0f) e.State = EntryState::Excluded;
        list.push_back(e);
      }
      ExchangeSort(list, list.size(), [](const WorkEntry& e) { return e.Odds; });
      break;
    case CourseSource::SteadyHorsePairs: {
      const RaceCardBrackets card = ReadRaceCard(*sources_);
      // Each steady bracket pair yields every horse of its first bracket against every horse of
      // its second, skipping a horse met with itself. Pairs taken for another race give nothing.
      for (const QString& pair : SteadyPairsForRace(ReadRaceKey(*sources_))) {
        const QStringList first = HorsesOfBracket(card, vb::Mid(pair, 1, 1));
        const QStringList second = HorsesOfBracket(card, vb::Mid(pair, 3, 1));
        for (const QString& a : first)
          for (const QString& b : second) {
            if (a == b) continue;
            WorkEntry e;
            e.Combination = vb::Format(static_cast<long long>(vb::Val(a)), QStringLiteral("00")) +
                            '-' + vb::Format(static_cast<long long>(vb::Val(b)), QStringLiteral("00"));
            e.State = EntryState::Excluded;
            for (int k = 0; k < config_->comboCount; ++k) {
              const PlannerCombo& c = view[static_cast<size_t>(k)];
              if (c.Combination != e.Combination) continue;
              e.Number1 = c.Number1;
              e.Number2 = c.Number2;
              e.Odds = c.Odds;
              // The bet stays excluded unless the table holds it with odds neither 0 nor -3.
              if (c.Odds != 0.0f && c.Odds != -3.0f) e.State = EntryState::Free;
              break;
            }
            list.push_back(e);
          }
      }
      ExchangeSort(list, list.size(), [](const WorkEntry& e) { return e.Odds; });
      break;
    }
    case CourseSource::WinHorses:
    case CourseSource::WinSteadyHorses: {
      const WinOddsSeries series = ReadWinOddsSeries(*sources_);
      const int t = ChooseAnnouncement(series, ReadPostTime(*sources_));
      // No announcement leaves WinOddsSnapshotIndex at 0 and the accounts empty; otherwise the
      // index is kept for FilterCandidates' win-odds candidates.
      if (t < 0) {
        WinOddsSnapshotIndex = 0;
        return;
      }
      WinOddsSnapshotIndex = static_cast<qint16>(t);
      const auto& odds = series.WinOddsByTime[static_cast<size_t>(t)];
      auto oddsOf = [&odds](int h) {
        return h >= 1 && h <= 18 ? WinOddsValue(odds[static_cast<size_t>(h)]) : -3.0f;
      };
      const int registered = qBound(0, static_cast<int>(vb::ValInt(ReadRegisteredField(*sources_))), 18);
      // The registered count, clamped to 0..18, bounds how many positions the stop and jackpot
      // rules walk.
      walked = static_cast<size_t>(registered);
      if (spec.source == CourseSource::WinHorses) {
        for (int h = 1; h <= registered; ++h) {
          WorkEntry e;
          e.Combination = QString::number(h);
          e.Number1 = static_cast<quint8>(h);
          e.Odds = oddsOf(h);
          list.push_back(e);
        }
        WinSort(list, list.size());
      } else {
        const RaceCardBrackets card = ReadRaceCard(*sources_);
        QStringList horses;
        // Horses of both brackets of each steady pair, each taken once and at most 18, in the
        // order met.
        for (const QString& pair : SteadyPairsForRace(ReadRaceKey(*sources_)))
          for (const QString& bracket : {vb::Mid(pair, 1, 1), vb::Mid(pair, 3, 1)})
            for (const QString& h : HorsesOfBracket(card, bracket))
              if (!horses.contains(h) && horses.size() < 18) horses << h;
        for (const QString& h : horses) {
          WorkEntry e;
          e.Combination = h;
          e.Number1 = static_cast<quint8>(qBound(0, static_cast<int>(vb::Val(h)), 255));
          e.Odds = oddsOf(static_cast<int>(vb::Val(h)));
          list.push_back(e);
        }
        WinSort(list, list.size());
        // The padding comes after the sort, so the excluded fillers stand after every horse and no
        // walk considers them.
        WorkEntry empty;
        empty.State = EntryState::Excluded;
        list.resize(18, empty);
      }
      break;
    }
  }

  CourseWalk walk(*config_, spec, list);
  const bool win = spec.source == CourseSource::WinHorses ||
                   spec.source == CourseSource::WinSteadyHorses;
  switch (spec.rule) {
    case CourseRule::Nothing: break;
    case CourseRule::Stop: walk.stopRule(win ? qMin(walked, list.size()) : list.size()); break;
    case CourseRule::TwoSum: walk.twoSumRule(); break;
    case CourseRule::ThreeSum: walk.threeSumRule(); break;
    // The shared pairs are cleared and tagged with this race before the walk fills them, so the
    // quinella and win steady courses find them only for this race.
    case CourseRule::FirstFiveStarred: {
      SteadyPairs& steady = SteadyBracketPairs();
      steady.Pairs.clear();
      steady.RaceKey = ReadRaceKey(*sources_);
      walk.firstFiveStarred(CourseWalk::starredPairs(ReadDatabaseRows(*sources_)), steady.Pairs);
      break;
    }
    case CourseRule::StarredLastToFirst:
      walk.starredLastToFirst(CourseWalk::starredPairs(ReadDatabaseRows(*sources_)));
      break;
    case CourseRule::WinJackpot: walk.winJackpot(qMin(walked, list.size())); break;
  }

  // Taken entries become rows in list order, at most 18; any entries a full account still marked
  // Taken are dropped here.
  PlannerAccount& account = Accounts[0];
  for (const WorkEntry& e : list) {
    if (e.State != EntryState::Taken) continue;
    if (account.RowCount >= 18) break;
    AccountRow& row = account.Rows[account.RowCount++];
    row.Kind = config_->kind;
    row.Combination = e.Combination;
    row.Number1 = e.Number1;
    row.Number2 = e.Number2;
    row.Odds = e.Odds;
    row.ExpectedOdds = ExpectedOdds(e.Odds, config_->factor);
  }
}

}  // namespace bv
