#include "views/gui/race_card_window.h"

#include "intake/download_modes.h"
#include "platform/messages.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/twips.h"
#include "run/run_tables.h"
#include "views/gui/view_grid.h"
#include "views/view_services.h"

namespace bv {

RP1011::RP1011(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("RP1011"));
  setWindowTitle(QStringLiteral("馬柱"));
  const char* const captions[] = {"開催場情報", "グレード・レース名称など", "開催場情報"};
  const int lefts[] = {120, 3900, 120};
  const int tops[] = {60, 60, 360};
  const int widths[] = {3700, 5900, 9700};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(QString::fromUtf8(captions[i]), this);
    l->setObjectName(QStringLiteral("Label1_%1").arg(i));
    placeTwips(l, lefts[i], tops[i], widths[i], 300);
    Label1.add(i, l);
  }
  TenkiB1 = new QLabel(this);
  TenkiB1->setObjectName(QStringLiteral("TenkiB1"));
  placeTwips(TenkiB1, 120, 690, 8000, 300);
  TenkiB2 = new QPushButton(QStringLiteral("速報"), this);
  TenkiB2->setObjectName(QStringLiteral("TenkiB2"));
  placeTwips(TenkiB2, 8600, 660, 1200, 360);
  MSFx = makeViewGrid(QStringLiteral("MSFx"), 21, 12, this);
  placeTwips(MSFx, 120, 1110, 9700, 5200);
  for (int c = 2; c < 12; ++c) setViewColumnWidth(MSFx, c, kRaceCardWidths[c - 2]);
  placeWindowTwips(this, 0, 0, 10050, 6840);
  connect(TenkiB2, &QPushButton::clicked, this, [this] { TenkiB2_Click(*this); });
}

void RP1011::showRaceCard() {
  const ViewsState& s = viewsState();
  const RaceCardGrid& g = s.raceCardGrid;
  MSFx->hide();
  clearViewGrid(MSFx);
  static constexpr bool kCentred[12] = {false, false, true, true, false, true,
                                        true,  false, true, false, true, true};
  for (int r = 2; r < RaceCardGrid::kRows; ++r) {
    for (int c = 1; c < RaceCardGrid::kCols; ++c) {
      if (r == 2) {
        if (c >= 2) setViewHeading(MSFx, r, c, g.text[r][c]);
        continue;
      }
      setViewCellText(MSFx, r, c, g.text[r][c]);
      setViewCellBack(MSFx, r, c, g.background[r][c]);
      if (c >= 2)
        setViewCellAlignment(MSFx, r, c, kCentred[c] ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  setViewSelectionColour(MSFx, g.background[20][11]);
  MSFx->setCurrentCell(1, 1);
  MSFx->show();
  const RaceHeaderTexts& header = runTables().raceHeader;
  TenkiB1->setText(header.weather);
  for (int i = 0; i < 3; ++i) Label1(i)->setText(header.lines[static_cast<size_t>(i)]);
  DockUnderMainWindow(this);
  show();
  raise();
  activateWindow();
}

void TenkiB2_Click(RP1011&) {
  if (messages::show(QStringLiteral("速報情報を読み込みますか？\r\n"), MsgButtons::YesNo,
                     MsgIcon::Question) != MsgAnswer::Yes)
    return;
  TodayRead();
  forms::load(QStringLiteral("RP1010"));
  if (const MainWindowLink* main = mainWindowLink()) main->reselectRace();
}

}  // namespace bv
