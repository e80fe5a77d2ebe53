/*
 * Builds and fills the race detail window: a frame of three information labels, a ticket table, a
 * course box with its note, and two buttons under them, all placed in twips. The constructor
 * builds the controls once and shows the empty RaceDetail it starts with. Me_Show fills detail_
 * from a race's detail text through FillRaceDetail, then repaints every control from it through
 * showDetail. The course box and the apply button are enabled only while the detail allows a
 * course change.
 */
#include "autorun/gui/race_detail_window.h"

#include <QHeaderView>

#include "autorun/course_codes.h"
#include "autorun/gui/control_helpers.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/twips.h"

namespace bv {

namespace {

// The two buttons at the foot are wide enough for their texts with the style's margins; the
// frames above take the same width.
constexpr int kButtonWidth = 3600;  // twips
// Frames span both buttons and the 120-twip gap between them: 2 × 3600 + 120 = 7320. The second
// button starts at 60 + 3720 = 3780 and ends at 7380, the frames' right edge.
constexpr int kFrameWidth = 2 * kButtonWidth + 120;

const QColor kHeading(157, 123, 29);
const QColor kHit(128, 255, 128);

}  // namespace

RP7300::RP7300(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RP7300"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(detail_.caption);
  LayOutAt(this, QSize(px(kFrameWidth + 120), px(6900)));

  Frame3 = new QGroupBox(QStringLiteral("レース出走情報"), this);
  placeTwips(Frame3, 60, 0, kFrameWidth, 1140);
  for (int i = 0; i < 3; ++i) {
    auto* l = PlacedLabel(Frame3, QString(), 120, 240 + i * 280, 5040, 270);
    l->setObjectName(QStringLiteral("Label2_%1").arg(i));
    Label2.add(i, l);
  }
  Frame2 = new QGroupBox(QStringLiteral("購入予定もしくは購入された馬券"), this);
  placeTwips(Frame2, 60, 1200, kFrameWidth, 3900);
  MSFx = new QTableWidget(Frame2);
  MSFx->setObjectName(QStringLiteral("MSFx"));
  placeTwips(MSFx, 60, 240, kFrameWidth - 120, 3600);
  MSFx->horizontalHeader()->setStretchLastSection(true);
  MSFx->horizontalHeader()->hide();
  MSFx->verticalHeader()->hide();
  MSFx->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFx->verticalHeader()->setDefaultSectionSize(px(240));

  Frame1 = new QGroupBox(detail_.Frame1Caption, this);
  placeTwips(Frame1, 60, 5160, kFrameWidth, 1020);
  auto* course = new QComboBox(Frame1);
  course->setObjectName(QStringLiteral("Combo3_1"));
  course->setEditable(true);
  course->addItems(BaseCourseList());
  course->setEditText(detail_.Combo3);
  placeTwips(course, 120, 270, 2700, 360);
  // Only index 1 of Combo3 is created here; showDetail and the apply button look the box up by
  // that index.
  Combo3.add(1, course);
  Label1 = PlacedLabel(Frame1, QStringLiteral("コースの変更を行う場合は選択してください。"), 120, 660, 5040, 270);
  const char* const captions[] = {"ウインドウを閉じて変更を適用する", "ウインドウは閉じるが変更は適用しない"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
    b->setObjectName(QStringLiteral("Command1_%1").arg(i));
    placeTwips(b, 60 + i * (kButtonWidth + 120), 6240, kButtonWidth, 420);
    connect(b, &QPushButton::clicked, this, [this, i] {
      // Button 0 first passes the course typed or chosen in the box to ApplyRaceDetailCourse;
      // button 1 goes straight to the unload.
      if (i == 0) ApplyRaceDetailCourse(Combo3(1)->currentText());
      forms::unloadLater(this);  // unloaded once this click has been handled
    });
    Command1.add(i, b);
  }
  // The listing of the fields received is kept but not shown.
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->hide();
  showDetail();
}

void RP7300::Me_Show(const QString& text) {
  FillRaceDetail(detail_, text);
  showDetail();
  show();
  raise();
}

void RP7300::showDetail() {
  setWindowTitle(detail_.caption);
  for (int i = 0; i < 3; ++i) Label2(i)->setText(detail_.Label2[i]);
  Frame1->setTitle(detail_.Frame1Caption);
  Combo3(1)->setEnabled(detail_.courseEnabled);
  Command1(0)->setEnabled(detail_.courseEnabled);
  Text1->setPlainText(detail_.Text1);

  MSFx->hide();
  // clear() drops every item, and the table owns the items set below, so each call rebuilds all
  // cells from detail_ instead of adding to the old ones.
  MSFx->clear();
  MSFx->setColumnCount(6);
  MSFx->setRowCount(21);
  const int widths[] = {1, 1, 700, 1000, 1000, 1300};
  for (int c = 0; c < 6; ++c) MSFx->setColumnWidth(c, px(widths[c]));
  // Rows 0 and 1 and columns 0 and 1 are hidden, so the visible table begins with the heading in
  // row 2, over the four columns 2 to 5.
  for (int i = 0; i < 2; ++i) {
    MSFx->setRowHidden(i, true);
    MSFx->setColumnHidden(i, true);
  }
  const char* const heads[] = {"馬券", "購入金額", "オッズ", "確定オッズ払戻"};
  for (int c = 2; c <= 5; ++c) {
    auto* item = new QTableWidgetItem(QString::fromUtf8(heads[c - 2]));
    item->setBackground(kHeading);
    item->setForeground(Qt::white);
    item->setTextAlignment(Qt::AlignCenter);
    MSFx->setItem(2, c, item);
  }
  // Ticket i goes to row 3 + i, so the eighteen tickets fill rows 3 to 20, the last of the 21
  // rows. A hit ticket's four cells are painted in kHit with black text.
  for (int i = 0; i < 18; ++i) {
    const RaceDetailTicket& t = detail_.tickets[i];
    const QString cells[] = {t.combination, t.amount, t.odds, t.payout};
    for (int c = 2; c <= 5; ++c) {
      auto* item = new QTableWidgetItem(cells[c - 2]);
      item->setTextAlignment(Qt::AlignCenter);
      if (t.hit) {
        item->setBackground(kHit);
        item->setForeground(Qt::black);
      }
      MSFx->setItem(3 + i, c, item);
    }
  }
  MSFx->show();
}

}  // namespace bv
