/*
 * Builds the odds window RP3100 from labels kept in control arrays: win and place rows for 18
 * horses, a triangle of 36 bracket quinella pairs and one of 153 quinella pairs, with each pair a
 * number label beside or above its odds label. The two combos each pick an odds time.
 * ShowOddsAtSelectedTimes clears the cells, fills them from the views' odds tables for those times
 * and colours the odds. setUp refills the combos and leaves the window hidden and docked; closing
 * only hides it, and activation repaints the frame and heading colours.
 */
#include "views/gui/odds_display_window.h"

#include <QCloseEvent>
#include <algorithm>

#include "kit/gui/colour_painting.h"
#include "kit/gui/docking.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/twips.h"
#include "run/run_state.h"
#include "views/gui/view_grid.h"
#include "views/view_colours.h"
#include "views/race_card.h"
#include "views/view_services.h"

namespace bv {

namespace {

constexpr int kRow = 17;  // pixels per table row
constexpr int kNum = 20;  // width of a number cell

// The name becomes "name_index" for an index of 0 or more and stays bare for a negative one; when
// an array is given, the label is added to it at that index.
QLabel* makeLabel(const QString& name, int index, const QString& text, QWidget* parent, int x,
                  int y, int w, int h, ControlArray<QLabel>* array) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(index < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(index));
  l->setGeometry(x, y, w, h);
  l->setAlignment(Qt::AlignCenter);
  if (array) array->add(index, l);
  return l;
}

// A label paints no palette Window colour of its own without autoFillBackground, hence the second
// step.
void setBack(QLabel* l, unsigned colour) {
  SetPaletteColours(l, {{QPalette::Window, ColourOf(colour)}});
  l->setAutoFillBackground(true);
}

void setFore(QLabel* l, unsigned colour) {
  SetPaletteColours(l, {{QPalette::WindowText, ColourOf(colour)}});
}

// The two horses of quinella pair k (0 to 152): 1-2, 1-3, ..., 17-18.
std::pair<int, int> quinellaPair(int k) {
  // Row a holds 18 - a pairs, and k walks down the rows until it falls inside one. For example, k
  // = 17 skips row 1's 17 pairs and gives 2-3, and k = 152 gives 17-18.
  int a = 1;
  while (k >= 18 - a) {
    k -= 18 - a;
    ++a;
  }
  return {a, a + 1 + k};
}

}  // namespace

RP3100::RP3100(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("RP3100"));
  // Named from the start: the print dialog lists the window by its caption before any
  // race's set-up has run (a race's choice does not build it).
  setWindowTitle(QStringLiteral("オッズ表示"));
  UseDesignFont(this);
  // An odds cell holds the widest odds, "9999.9", with a margin on each side.
  const int kOdds = fontMetrics().horizontalAdvance(QStringLiteral("9999.9")) + 8;
  makeLabel(QStringLiteral("Label3"), 0, QStringLiteral("単複枠連ｵｯｽﾞ時刻"), this, 8, 6, 120, 22, &Label3);
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setEditable(true);
  Combo1->setGeometry(130, 4, 90, 24);
  makeLabel(QStringLiteral("Label3"), 1, QStringLiteral("馬連ｵｯｽﾞ時刻"), this, 240, 6, 100, 22, &Label3);
  Combo2 = new QComboBox(this);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  Combo2->setEditable(true);
  Combo2->setGeometry(342, 4, 90, 24);

  const int top = 34;
  // Win and place.
  Picture1 = new QFrame(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setGeometry(6, top, 176, kRow * 19 + 4);
  const int cols[3][2] = {{2, 36}, {38, 48}, {86, 88}};
  const char* heads[3] = {"馬番", "単勝", "複　勝"};
  for (int i = 0; i < 3; ++i) {
    // Each heading is two labels at one place: the coloured Label2 first, then Label1 with the
    // text, which, being created later, is stacked above it.
    setBack(makeLabel(QStringLiteral("Label2"), i, QString(), Picture1, cols[i][0], 2, cols[i][1], kRow, &Label2),
            kHeadingBrown);
    makeLabel(QStringLiteral("Label1"), i, QString::fromUtf8(heads[i]), Picture1, cols[i][0], 2, cols[i][1], kRow, &Label1);
  }
  for (int i = 0; i < 18; ++i) {
    const int y = 2 + kRow * (i + 1);
    setBack(makeLabel(QStringLiteral("L_UmabanColor"), i, QString(), Picture1, 2, y, 36, kRow, &L_UmabanColor), kViewWhite);
    makeLabel(QStringLiteral("L_Umaban"), i, QString::number(i + 1), Picture1, 2, y, 36, kRow, &L_Umaban);
    makeLabel(QStringLiteral("L_Tan"), i, QStringLiteral("999.9"), Picture1, 38, y, 48, kRow, &L_Tan);
    makeLabel(QStringLiteral("L_Fuku1"), i, QStringLiteral("999.9"), Picture1, 86, y, 40, kRow, &L_Fuku1);
    // Label1 indices 3 to 20 are the dashes between the two place odds; 0 to 2 are the headings,
    // and 107 and 108 are the table titles.
    makeLabel(QStringLiteral("Label1"), i + 3, QStringLiteral("-"), Picture1, 126, y, 8, kRow, &Label1);
    makeLabel(QStringLiteral("L_Fuku2"), i, QStringLiteral("999.9"), Picture1, 134, y, 40, kRow, &L_Fuku2);
  }
  // Bracket quinella: row a, column b - a + 1 for pair a-b.
  Picture2 = new QFrame(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setGeometry(188, top, 8 * (kNum + kOdds) + kNum + 4, kRow * 18 + 4);
  setBack(makeLabel(QStringLiteral("Label1"), 107, QStringLiteral("枠　連"), Picture2, 2, 2, 120, kRow, &Label1),
          kHeadingBrown);
  for (int b = 1; b <= 8; ++b) {
    // Each bracket takes two table rows, the pair numbers above and the odds below: bracket 1
    // starts at y = 19 and bracket 2 at y = 53.
    const int y = 2 + kRow * (2 * b - 1);
    setBack(makeLabel(QStringLiteral("L_WakuBan1Color"), b - 1, QString(), Picture2, 2, y, kNum, kRow * 2, &L_WakuBan1Color),
            OddsDisplayBracketColour(b));
    makeLabel(QStringLiteral("L_WakuBan1"), b - 1, QString::number(b), Picture2, 2, y, kNum, kRow * 2, &L_WakuBan1);
  }
  // Because b starts at a, same-bracket pairs count too, giving 8 + 7 + … + 1 = 36 cells with k
  // from 0 to 35; for example, 2-2 is k = 8 and 2-5 is k = 11.
  for (int k = 0, a = 1; a <= 8; ++a) {
    for (int b = a; b <= 8; ++b, ++k) {
      const int x = 2 + kNum + (b - a) * (kNum + kOdds);
      const int y = 2 + kRow * (2 * a - 1);
      setBack(makeLabel(QStringLiteral("L_WakuBan2Color"), k, QString(), Picture2, x, y, kNum, kRow, &L_WakuBan2Color),
              OddsDisplayBracketColour(b));
      makeLabel(QStringLiteral("L_WakuBan2"), k, QString::number(b), Picture2, x, y, kNum, kRow, &L_WakuBan2);
      makeLabel(QStringLiteral("L_Waku"), k, QStringLiteral("9999.9"), Picture2, x, y + kRow, kNum + kOdds, kRow, &L_Waku);
    }
  }
  // Quinella: row a, column b - a for pair a-b; below the two tables above, so that the
  // window with cells wide enough for every odds fits a 1600-pixel screen.
  Picture3 = new QFrame(this);
  Picture3->setObjectName(QStringLiteral("Picture3"));
  // Picture1 has 19 rows to Picture2's 18, so placing Picture3 under Picture1 clears both tables.
  const int top3 = Picture1->geometry().bottom() + 6;
  Picture3->setGeometry(6, top3, kNum + 17 * (kNum + kOdds) + 4, kRow * 18 + 4);
  setBack(makeLabel(QStringLiteral("Label1"), 108, QStringLiteral("馬　連"), Picture3, 2, 2, 120, kRow, &Label1),
          kHeadingBrown);
  for (int a = 1; a <= 17; ++a) {
    const int y = 2 + kRow * a;
    setBack(makeLabel(QStringLiteral("L_UmaColor2"), a - 1, QString(), Picture3, 2, y, kNum, kRow, &L_UmaColor2), kViewWhite);
    makeLabel(QStringLiteral("L_Umaban1"), a - 1, QString::number(a), Picture3, 2, y, kNum, kRow, &L_Umaban1);
  }
  for (int k = 0; k < 153; ++k) {
    const auto [a, b] = quinellaPair(k);
    const int x = 2 + kNum + (b - a - 1) * (kNum + kOdds);
    const int y = 2 + kRow * a;
    setBack(makeLabel(QStringLiteral("L_UmaColor"), k, QString(), Picture3, x, y, kNum, kRow, &L_UmaColor), kViewWhite);
    makeLabel(QStringLiteral("L_Umaban2"), k, QString::number(b), Picture3, x, y, kNum, kRow, &L_Umaban2);
    // For example, pair 2-3 (k = 17) lands in the first column of row 2 at x = 22, y = 36, with
    // its odds at x = 42.
    makeLabel(QStringLiteral("L_Uma"), k, QStringLiteral("9999.9"), Picture3, x + kNum, y, kOdds, kRow, &L_Uma);
  }
  LayOutAt(this, sizeHint());
  const auto refresh = [this] { ShowOddsAtSelectedTimes(*this); };
  // currentTextChanged covers typing in the editable combos and changes of item; activated also
  // refreshes when the same item is chosen again.
  for (QComboBox* c : {Combo1, Combo2}) {
    connect(c, &QComboBox::currentTextChanged, this, refresh);
    connect(c, &QComboBox::activated, this, refresh);
  }
}

QSize RP3100::sizeHint() const {
  // Picture3 lies below both other tables, so its bottom gives the height; the width comes from
  // the farther right edge of Picture2 and Picture3.
  return QSize(std::max(Picture2->geometry().right(), Picture3->geometry().right()) + 8,
               Picture3->geometry().bottom() + 8);
}

void RP3100::setUp() {
  const OddsDisplayTables& t = viewsState().odds;
  // This first refresh uses the combos' previous texts. The refills below change the current text,
  // which runs the constructor's refresh again and ends on the last time of each list, or on none
  // for an empty list.
  ShowOddsAtSelectedTimes(*this);
  const auto refill = [](QComboBox* combo, const QStringList& items) {
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(static_cast<int>(items.size()) - 1);
  };
  refill(Combo1, OddsDisplayTables::timeItems(t.OddsTimes));
  refill(Combo2, OddsDisplayTables::timeItems(t.QuinellaOddsTimes));
  setWindowTitle(QStringLiteral("オッズ表示"));
  hide();
  DockUnderMainWindow(this);
}

void RP3100::paintHorseColours(const RaceCardGrid& card) {
  for (int h = 1; h <= 18; ++h) {
    // A horse without a bracket is white and shows no number. Horse 18 has no quinella row because
    // it is never the first of a pair; each quinella cell takes the colour of its second horse.
    const bool runs = card.hasBracket[h - 1];
    const unsigned colour = runs ? card.bracketColour[h - 1] : kViewWhite;
    setBack(L_UmabanColor(h - 1), colour);
    L_Umaban(h - 1)->setText(runs ? QString::number(h) : QString());
    QFont f = L_Umaban(h - 1)->font();
    f.setBold(true);
    L_Umaban(h - 1)->setFont(f);
    if (h <= 17) setBack(L_UmaColor2(h - 1), colour);
  }
  for (int k = 0; k < 153; ++k) {
    const int second = quinellaPair(k).second;
    setBack(L_UmaColor(k), card.hasBracket[second - 1] ? card.bracketColour[second - 1] : kViewWhite);
  }
}

// Closing only hides the window, so its labels, combos and odds remain for the next setUp.
void RP3100::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

bool RP3100::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) RP3100_Activate(*this);
  return QWidget::event(e);
}

void ShowOddsAtSelectedTimes(RP3100& w) {
  // While noRefreshFlag is set, the cells keep what they show.
  if (runState().noRefreshFlag) return;
  const OddsDisplayTables& t = viewsState().odds;
  for (int i = 0; i < 18; ++i) {
    w.L_Tan(i)->clear();
    w.L_Fuku1(i)->clear();
    w.L_Fuku2(i)->clear();
  }
  for (int k = 0; k < 36; ++k) w.L_Waku(k)->clear();
  // The combo text is turned into a time key and looked up; a time not in the list leaves the win,
  // place and bracket cells blank. Table access is 1-based by horse or pair.
  const int t1 = OddsDisplayTables::findTime(t.OddsTimes, TimeKeyOfItem(w.Combo1->currentText()));
  if (t1 >= 0) {
    for (int h = 1; h <= 18; ++h) {
      w.L_Tan(h - 1)->setText(t.win(t1, h));
      w.L_Fuku1(h - 1)->setText(t.place(t1, h, 0));
      w.L_Fuku2(h - 1)->setText(t.place(t1, h, 1));
    }
    for (int k = 1; k <= 36; ++k) w.L_Waku(k - 1)->setText(t.bracket(t1, k));
  }
  for (int k = 0; k < 153; ++k) w.L_Uma(k)->clear();
  const int t2 =
      OddsDisplayTables::findTime(t.QuinellaOddsTimes, TimeKeyOfItem(w.Combo2->currentText()));
  if (t2 >= 0)
    for (int k = 1; k <= 153; ++k) w.L_Uma(k - 1)->setText(t.quinella(t2, k));
  ColourOdds(w);
}

void ColourOdds(RP3100& w) {
  // Only win, bracket and quinella odds are recoloured, and only where OddsTextColour gives a
  // colour; the other labels keep their text colour.
  for (const ControlArray<QLabel>* array : {&w.L_Tan, &w.L_Waku, &w.L_Uma})
    for (QLabel* l : array->controls())
      if (const std::optional<unsigned> c = OddsTextColour(l->text())) setFore(l, *c);
}

void RP3100_Activate(RP3100& w) {
  // Picture1 keeps its own background, while the heading backgrounds and the five title labels'
  // white text are set again on every activation.
  for (QFrame* f : {w.Picture2, w.Picture3}) {
    QPalette p = f->palette();
    p.setColor(QPalette::Window, ColourOf(kOddRow));
    f->setPalette(p);
    f->setAutoFillBackground(true);
  }
  for (int i = 0; i < 3; ++i) setBack(w.Label2(i), kHeadingBrown);
  for (int i : {0, 1, 2, 107, 108}) setFore(w.Label1(i), kViewWhite);
}

}  // namespace bv
