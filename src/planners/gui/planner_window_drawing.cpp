// Drawing the model's display state into the planner window.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "planners/gui/planner_window.h"
#include "kit/gui/colour_painting.h"
#include "kit/gui/twips.h"
#include "kit/gui/whole_text.h"

namespace bv {

namespace {

// Sets the window and text colours from the model's colour codes; autofill must be on or a plain
// label never paints its background colour.
void paint(QWidget* w, unsigned back, unsigned fore) {
  SetPaletteColours(w, {{QPalette::Window, ColourOf(back)}, {QPalette::WindowText, ColourOf(fore)}});
  w->setAutoFillBackground(true);
}

void setText(QLabel* l, const QString& text) { ShowWholeText(l, text); }

// With the group exclusive, Qt ignores setChecked(false) on the checked button, so exclusivity is
// off while the buttons are set. A chosen value outside 0..N-1 leaves every button unchecked. The
// blockers keep the buttons' own signals quiet during drawing.
template <int N>
void drawGroup(const ControlArray<QRadioButton>& buttons, QButtonGroup* group,
               const OptionGroup<N>& state) {
  group->setExclusive(false);
  for (int i = 0; i < N; ++i) {
    QRadioButton* b = buttons(i);
    const QSignalBlocker block(b);
    b->setChecked(state.chosen == i);
    b->setEnabled(state.enabled[static_cast<size_t>(i)]);
  }
  group->setExclusive(true);
}

// Works like drawGroup for groups with no enabled states, looping over the array's own indices
// rather than a fixed count.
void drawChoice(const ControlArray<QRadioButton>& buttons, QButtonGroup* group, int chosen) {
  group->setExclusive(false);
  for (int i : buttons.indices()) {
    const QSignalBlocker block(buttons(i));
    buttons(i)->setChecked(chosen == i);
  }
  group->setExclusive(true);
}

}  // namespace

void PlannerWindow::Redraw() {
  // A Redraw reached while one is running returns at once, so nested calls cannot draw
  // half-updated state.
  if (drawing_) return;
  drawing_ = true;
  const PlannerDisplay& d = model_.Display;
  const PlannerConfig& c = model_.config();
  // An empty caption in the display state falls back to the planner's configured caption.
  setWindowTitle(d.Caption.isEmpty() ? c.caption : d.Caption);

  drawGroup(Option1, groups_[0], d.Option1);
  drawGroup(Option2, groups_[1], d.Option2);
  drawGroup(Option3, groups_[2], d.Option3);
  drawChoice(Option4, groups_[3], d.Option4);
  drawChoice(Option5, groups_[4], d.Option5);
  for (int k = 0; k < 3; ++k) {
    const unsigned back = d.Option2Back[static_cast<size_t>(k)];
    const QString style = QStringLiteral("background:%1;").arg(ColourOf(back).name());
    // A zero colour code leaves the button's last style in place. The sheet is compared first, so
    // an unchanged colour is not set again.
    if (back != 0 && Option2(k)->styleSheet() != style) Option2(k)->setStyleSheet(style);
    if (d.Label4Back[static_cast<size_t>(k)] != 0) paint(Label4(k), d.Label4Back[static_cast<size_t>(k)], colour::kBlack);
  }
  Frame3->setVisible(d.Frame3Visible);
  Picture2->setVisible(d.Picture2Visible);
  {
    // Blocked so that setting the range and value does not emit valueChanged, whose handler calls
    // VScroll1Change and Redraw.
    const QSignalBlocker block(VScroll1);
    VScroll1->setRange(0, d.VScroll1.Max);
    VScroll1->setValue(d.VScroll1.Value);
    VScroll1->setEnabled(d.VScroll1.Enabled);
  }
  // Both lists always show 18 lines; the display arrays must hold at least that many.
  for (int i = 0; i < 18; ++i) {
    const CandidateLine& line = d.Candidates[static_cast<size_t>(i)];
    setText(L_KaimeMoto(i), line.Caption);
    // The tag travels with the label and is read back as the dragged line's tag when it is
    // dropped.
    L_KaimeMoto(i)->setProperty("Tag", line.Tag);
    paint(L_KaimeMoto(i), line.Back, line.Fore);
    setText(L_KaimeSitei(i), line.Tick);
  }
  for (int p = 0; p < 18; ++p) {
    const AccountLine& line = d.Lines[static_cast<size_t>(p)];
    setText(L_Kbn(p), line.Kbn);
    setText(L_Kaime(p), line.Kaime);
    L_Kaime(p)->setProperty("Tag", line.KaimeTag);
    setText(L_Odds1(p), line.Odds1);
    setText(L_Odds2(p), line.Odds2);
    setText(L_Tousi(p), line.Tousi);
    setText(L_KRitu(p), line.KRitu);
    setText(L_Odds3(p), line.Odds3);
    setText(L_KGaku(p), line.KGaku);
    paint(L_KaimeColor(p), line.KaimeColor, colour::kBlack);
    paint(L_TekicyuColor(p), line.TekicyuColor, colour::kBlack);
  }
  setText(L_TousiT(0), d.L_TousiT);
  setText(L_KRituT(0), d.L_KRituT);
  setText(L_KGakuT(0), d.L_KGakuT);
  setText(L_KRituT2(0), d.L_KRituT2);
  // Compared first, because setText would reset the cursor in the box while the user is editing
  // it.
  if (T_Tousi(0)->text() != d.T_Tousi) T_Tousi(0)->setText(d.T_Tousi);
  for (int i = 0; i < 5; ++i) setText(TL(i), d.TL[static_cast<size_t>(i)]);
  setText(L_AT_Tousi, d.L_AT_Tousi);
  setText(L_AT_Harai, d.L_AT_Harai);
  setText(L_AT_Balance, d.L_AT_Balance);
  setText(L_AT_KRitu, d.L_AT_KRitu);

  const int rows = static_cast<int>(d.KList.size());
  if (KList->rowCount() != rows) KList->setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    // Rows 0 and 1 are kept 1 pixel high; every other row gets px(240).
    KList->setRowHeight(r, r < 2 ? px(1) : px(240));
    for (int col = 0; col < 8; ++col) {
      const QString& text = d.KList[static_cast<size_t>(r)][static_cast<size_t>(col)];
      // Rows past the end of KListBack are drawn white.
      const unsigned back = static_cast<size_t>(r) < d.KListBack.size()
                           ? d.KListBack[static_cast<size_t>(r)] : colour::kWhite;
      QTableWidgetItem* item = KList->item(r, col);
      // No item is created for an empty white cell, but an existing item is always rewritten so it
      // cannot keep stale text.
      if (!item && text.isEmpty() && back == colour::kWhite) continue;
      if (!item) KList->setItem(r, col, item = new QTableWidgetItem);
      item->setText(text);
      item->setBackground(ColourOf(back));
      item->setForeground(Qt::black);
    }
  }
  // Cleared before Dock, so any Redraw that Dock causes still draws.
  drawing_ = false;
  // A set-up that ran since the last drawing: its window steps.
  if (property("setupCount").toInt() != model_.SetupCount) {
    setProperty("setupCount", model_.SetupCount);
    Dock();
  }
}

}  // namespace bv
