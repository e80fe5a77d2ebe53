#include "views/gui/race_card_window.h"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>
#include <array>

#include "intake/download_modes.h"
#include "platform/messages.h"
#include "platform/work_scope.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/twips.h"
#include "kit/gui/whole_text.h"
#include "run/run_tables.h"
#include "run/widest_race_header.h"
#include "views/gui/view_grid.h"
#include "views/view_services.h"

namespace bv {

namespace {

// The header labels as designed (twips): the date line and the name line side by side, the
// conditions line under them across the window, which ends this far right of its last control.
constexpr int kHeaderLefts[3] = {120, 3900, 120};
constexpr int kHeaderTops[3] = {60, 60, 360};
constexpr int kHeaderWidths[3] = {3700, 5900, 9700};
constexpr int kHeaderGap = kHeaderLefts[1] - kHeaderLefts[0] - kHeaderWidths[0];
constexpr int kWindowWidth = 10050;
constexpr int kRightMargin = kWindowWidth - kHeaderLefts[1] - kHeaderWidths[1];

// Where the header labels stand, twips: each as designed or as wide as the widest header a
// race can give needs in the window's font; the name line right of the date line, the window
// as wide as its labels need, as far as it fits the screen (there the name line and the
// conditions line end at its edge, and show their text as ShowWholeText can).
struct HeaderLayout {
  std::array<QRect, 3> labels;
  int windowWidth = kWindowWidth;

  explicit HeaderLayout(const QFont& font) {
    const QFontMetrics fm(font);
    const std::array<QString, 3> widest =
        WidestRaceHeaderLines([&fm](const QString& text) { return fm.horizontalAdvance(text); });
    std::array<int, 3> widths{};
    for (size_t i = 0; i < 3; ++i)
      widths[i] = std::max(kHeaderWidths[i], twipsOf(fm.horizontalAdvance(widest[i])));
    const int nameLeft = std::max(kHeaderLefts[1], kHeaderLefts[0] + widths[0] + kHeaderGap);
    const int widestWindow = twipsOf(kWidestWindowPixels);
    windowWidth = std::min(widestWindow, std::max({kWindowWidth, nameLeft + widths[1] + kRightMargin,
                                                   kHeaderLefts[2] + widths[2] + kRightMargin}));
    const int rightEnd = windowWidth - kRightMargin;
    widths[1] = std::min(widths[1], rightEnd - nameLeft);
    widths[2] = std::min(widths[2], rightEnd - kHeaderLefts[2]);
    const int lefts[3] = {kHeaderLefts[0], nameLeft, kHeaderLefts[2]};
    for (size_t i = 0; i < 3; ++i) labels[i] = QRect(lefts[i], kHeaderTops[i], widths[i], 300);
  }
};

}  // namespace

RP1011::RP1011(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("RP1011"));
  setWindowTitle(QStringLiteral("馬柱"));
  UseDesignFont(this);
  const char* const captions[] = {"開催場情報", "グレード・レース名称など", "開催場情報"};
  const HeaderLayout header(font());
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(QString::fromUtf8(captions[i]), this);
    l->setObjectName(QStringLiteral("Label1_%1").arg(i));
    const QRect& place = header.labels[static_cast<size_t>(i)];
    placeTwips(l, place.x(), place.y(), place.width(), place.height());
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
  placeWindowTwips(this, 0, 0, header.windowWidth, 6840);
  connect(TenkiB2, &QPushButton::clicked, this, [this] { TenkiB2_Click(*this); });
}

void RP1011::showHeader(const RaceHeaderTexts& header) {
  for (int i = 0; i < 3; ++i) ShowWholeText(Label1(i), header.lines[static_cast<size_t>(i)]);
  TenkiB1->setText(header.weather);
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
  showHeader(runTables().raceHeader);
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
  // The program's end asked for during the reads: the race is not chosen again.
  if (work::endAsked()) return;
  forms::load(QStringLiteral("RP1010"));
  if (const MainWindowLink* main = mainWindowLink()) main->reselectRace();
}

}  // namespace bv
