#pragma once
// RP1200, the bracket-quinella database: the race's bracket pairs as looked up in the
// pattern tables p-dbase (P panel) and b-dbase (B panel), the GAP panel and the check
// column, kept as a widget-free model that the fill writes and the window paints. Its
// arrays carry the window's names; other parts read the pair Tags of L_PWakuren and the
// "*" columns L_PHSisu2 / L_BHSisu2 back row by row (row 0 at the top).
#include <QObject>
#include <QString>
#include <array>

#include "analysis/snapshots/result_labels.h"

namespace bv {

inline constexpr int kDatabaseRows = 36;
using DatabaseColumn = std::array<ResultLabel, kDatabaseRows>;

// The three orders of Opt_Sort.
enum class DatabaseOrder { PDb = 0, OrgDb = 1, BDb = 2 };

// A zone label with its line: Row is the row whose cumulative label the mark stands at,
// Top that label's top (twips), LineY the line's height (twips, Y1 = Y2).
struct ZoneMark {
  QString Caption;
  bool Visible = false;      // the label
  bool LineVisible = false;  // the line
  int Row = 0;
  int Top = 0;
  int LineY = 0;
};

// A hit marker: a shape framing the row of a winning pair (Top twips: the row's top - 10).
struct HitMarker {
  bool Visible = false;
  int Row = 0;
  int Top = 0;
  unsigned BackColor = colour::kLightGreen;
};

// One of the two panels (P: p-dbase, B: b-dbase). Columns in the window's order.
struct DatabasePanel {
  DatabaseColumn Mo, No, WNinki, Wakuren, WNKumi, Odds, SRitu, RuiKei, KOdds, Kairi, SKairi,
      HSisu, KRitu;
  std::array<ZoneMark, 4> Zone;  // 70, 80, 90, 100 %
  ZoneMark ZoneKijun;            // 98 %
  unsigned HeaderColor = colour::kWhite;
};

// Window geometry of the rows, in twips as designed.
namespace database_layout {
inline constexpr int kFirstRowTop = 480;  // inside a panel, below the two heading lines
inline constexpr int kRowHeight = 180;
constexpr int rowTop(int row) { return kFirstRowTop + row * kRowHeight; }
}  // namespace database_layout

class BracketQuinellaDatabase : public QObject {
  Q_OBJECT
 public:
  BracketQuinellaDatabase();

  QString Caption = QStringLiteral("Database");
  int Opt_Sort = 0;  // the selected order (0 P-DB, 1 Org-DB, 2 B-DB)

  DatabasePanel P, B;
  // The names other parts read.
  DatabaseColumn& L_PWakuren = P.Wakuren;
  DatabaseColumn& L_BWakuren = B.Wakuren;
  DatabaseColumn L_PHSisu2;  // shown in the B panel; its colour follows the P index
  DatabaseColumn L_BHSisu2;  // shown in the P panel; its colour follows the B index
  DatabaseColumn L_Memo;     // "■" marked, "□" not
  DatabaseColumn L_GapP, L_GapB, L_GapMo, L_GapNo;
  unsigned L_GColor = colour::kWhite;  // GAP panel header strip
  std::array<HitMarker, 2> Ln_PTekicyu1, Ln_PTekicyu2, Ln_PTekicyu3;  // P, GAP, B panels

  // Tells the window that the rows changed, or that a set-up ran (caption, docking).
  void notifyChanged() { emit changed(); }
  void notifySetUp() { emit setUp(); }

 signals:
  void changed();
  void setUp();
};

// The database of the run.
BracketQuinellaDatabase& bracketQuinellaDatabase();

// The look of P row r by CheckMemo: bold red with "■" for a marked pair, else plain with
// "□"; a row without a valid pair Tag is left alone.
void ApplyRowMemoLook(BracketQuinellaDatabase& db, int row);
// The Activate look of every row.
void ApplyMemoLooks(BracketQuinellaDatabase& db);
// What activating the window does: every row's look, and the P panel's header strip in the
// heading colour (the next fill gives it its order colour again).
void ActivateBracketQuinellaDatabase(BracketQuinellaDatabase& db);
// A click on L_Memo(row): flips the row's pair in CheckMemo and gives the row its look.
void ToggleDatabaseRowMemo(BracketQuinellaDatabase& db, int row);
// The race analysis makes the "*" columns agree: a "*" in one is copied into the other.
void MirrorIndexMarks(BracketQuinellaDatabase& db);

}  // namespace bv
