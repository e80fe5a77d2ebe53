// The windows a new user meets in the first hour, opened as the main window and its menu
// open them with a race chosen: every caption of a label or an option fits its control
// (its font's metrics against its geometry), no two captions of one panel lie on one
// another, and every window fits a 1600 x 1000 screen.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include "race_day_fixture.h"
#include "shell/gui/main_window_handlers.h"
#include "kit/gui/twips.h"

using namespace bv;
using namespace bv::test;

namespace {

const QRect kScreen(0, 0, 1600, 1000);

// The text of a control and the room its font needs for it.
struct Caption {
  QWidget* control;
  QString text;
  QRect room;    // where the text may go, in the control
  QSize needed;  // the text's advance and ink height
  Qt::Alignment alignment;
  // Where the text stands, in the coordinates of the control's parent.
  QRect ink() const {
    return QStyle::alignedRect(Qt::LeftToRight, alignment, needed, room)
        .translated(control->pos());
  }
};

QSize textNeeds(const QFont& font, const QString& text) {
  const QFontMetrics fm(font);
  int width = 0, height = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    width = std::max(width, fm.horizontalAdvance(line));
    // The ink of the line, from the glyphs' outlines: the tall line spacing of the CJK
    // fonts is no part of it.
    height += line.isEmpty() ? fm.height() : TextInkHeight(font, line);
  }
  return {width, height};
}

// Shown in the window, and not wholly outside its parent (where nothing of it is seen).
bool shown(const QWidget* w, const QWidget* window) {
  const QWidget* parent = w->parentWidget();
  return w->isVisibleTo(window) && w->width() > 0 && w->height() > 0 &&
         (!parent || parent->rect().intersects(w->geometry()));
}

// The captions of labels and option and check buttons with a text, shown in the window.
QList<Caption> captionsOf(QWidget* window) {
  QList<Caption> out;
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (!shown(l, window) || l->text().trimmed().isEmpty() || l->wordWrap()) continue;
    if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
    const int m = l->margin() + (l->indent() > 0 ? l->indent() : 0);
    out.append({l, l->text(), l->contentsRect().adjusted(m, 0, -m, 0), textNeeds(l->font(), l->text()),
                l->alignment()});
  }
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!shown(b, window) || b->text().trimmed().isEmpty()) continue;
    if (!qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b)) continue;
    // The indicator and its spacing come before the caption.
    QStyleOptionButton option;
    option.initFrom(b);
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    const int indicator =
        b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &option, b) +
        b->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &option, b);
    out.append({b, b->text(), b->rect().adjusted(indicator, 0, 0, 0), textNeeds(b->font(), b->text()),
                Qt::AlignLeft | Qt::AlignVCenter});
  }
  return out;
}

QString describe(const Caption& c) {
  return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
      .arg(c.control->objectName(), c.text)
      .arg(c.needed.width()).arg(c.needed.height())
      .arg(c.room.width()).arg(c.room.height());
}

// The titles of frames whose text a control inside the frame covers.
QStringList coveredTitles(QWidget* window) {
  QStringList faults;
  for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
    if (!shown(box, window) || box->title().isEmpty()) continue;
    for (const QWidget* c : ControlsOnFrameTitle(box))
      faults << QStringLiteral("title \"%1\" of %2 covered by %3")
                    .arg(box->title(), box->objectName(), c->objectName());
  }
  return faults;
}

// The captions cut by their control, pairs of captions of one panel whose texts overlap
// (pictures stacked on one place aside: only the topmost is seen), covered frame titles, and a window
// larger than the screen or off it.
QStringList faultsOf(QWidget* window) {
  QStringList faults = coveredTitles(window);
  const QList<Caption> captions = captionsOf(window);
  for (const Caption& c : captions) {
    if (c.needed.width() > c.room.width() || c.needed.height() > c.room.height())
      faults << QStringLiteral("cut: ") + describe(c);
  }
  for (qsizetype i = 0; i < captions.size(); ++i) {
    for (qsizetype j = i + 1; j < captions.size(); ++j) {
      const Caption& a = captions[i];
      const Caption& b = captions[j];
      if (a.control->parentWidget() != b.control->parentWidget()) continue;
      if (a.control->geometry() == b.control->geometry()) continue;
      if (a.ink().intersects(b.ink()))
        faults << QStringLiteral("on one another: %1 and %2").arg(describe(a), describe(b));
    }
  }
  const QRect outer = window->frameGeometry();
  // The data management window stands in the middle of the screen, which the test's
  // screen is not: only its size counts.
  const bool centred = window->objectName() == QLatin1String("DATA_K");
  if (outer.width() > kScreen.width() || outer.height() > kScreen.height())
    faults << QStringLiteral("%1 is %2x%3, larger than the screen")
                  .arg(window->objectName()).arg(outer.width()).arg(outer.height());
  else if (!centred && !kScreen.contains(outer))
    faults << QStringLiteral("%1 at %2,%3 runs off the screen")
                  .arg(window->objectName()).arg(outer.x()).arg(outer.y());
  return faults;
}

class LegibleWindows : public RaceSelection {
 protected:
  // Date row 0, venue 0 and race 11 chosen, as a user leaves the main window.
  RP1010& withRace() {
    RP1010& main = openVenue(dayLines());
    ShowMainWindow(main);
    main.List1->setCurrentRow(0);
    main.List2->setCurrentRow(0);
    chooseRace(main, QStringLiteral("11R"));
    messages.clear();
    return main;
  }
};

// How each window is opened: a menu picture or a menu item of the main window.
struct Opening {
  const char* window;
  void (*open)(RP1010&);
};

const Opening kOpenings[] = {
    {"RP1010", [](RP1010&) {}},
    {"RP4300", [](RP1010& m) { Image1_Click(m, 28); }},
    {"RP4100", [](RP1010& m) { Image1_Click(m, 27); }},
    {"RP4200", [](RP1010& m) { Image1_Click(m, 19); }},
    {"RP1200", [](RP1010& m) { Image1_Click(m, 35); }},
    {"RP1600", [](RP1010& m) { Image1_Click(m, 40); }},
    {"RP1700", [](RP1010& m) { Image1_Click(m, 42); }},
    {"RP3100", [](RP1010& m) { Image1_Click(m, 44); }},
    {"RP3300", [](RP1010& m) { Image1_Click(m, 18); }},
    {"RP4500", [](RP1010& m) { Y_Keka_Click(m); }},
    {"RP4999", [](RP1010&) { K_Click(); }},
    {"DATA_K", [](RP1010& m) { M_DataK_Click(m); }},
};

TEST_F(LegibleWindows, EveryCaptionFitsAndEveryWindowFitsTheScreen) {
  RP1010& main = withRace();
  for (const Opening& o : kOpenings) {
    main.show();
    o.open(main);
    QApplication::processEvents();
    QWidget* window = forms::loaded(QString::fromLatin1(o.window));
    ASSERT_NE(window, nullptr) << o.window;
    EXPECT_TRUE(window->isVisible()) << o.window;
    const QStringList faults = faultsOf(window);
    EXPECT_TRUE(faults.isEmpty()) << o.window << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
  }
}

// The print dialog, modal: looked at while it is open, with every window offered and with
// the reason for those left out under the boxes.
TEST_F(LegibleWindows, ThePrintDialogFitsWithAndWithoutItsReason) {
  for (const int starters : {18, 8}) {
    SCOPED_TRACE(starters);
    steps.starters = starters;
    RP1010& main = withRace();
    QStringList faults = {QStringLiteral("not opened")};
    QTimer::singleShot(0, [&faults] {
      auto* dialog = qobject_cast<QDialog*>(forms::loaded(QStringLiteral("RP1020")));
      if (!dialog) return;
      faults = faultsOf(dialog);
      dialog->reject();
    });
    M_Ins_Click(main);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
