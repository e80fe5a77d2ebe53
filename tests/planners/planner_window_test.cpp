// The planner windows on a fixture race: what they show after the set-up, drags by press
// and release, the principal box, the bracket planner's stillness while the betting window
// is shown, and the purchase list read by the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTableWidget>
#include <utility>

#include "planners/gui/planner_window.h"
#include "planners/planner_fixture.h"
#include "planners/planner_services.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/picture_button.h"
#include "shell/gui/shell_forms.h"
#include "kit/gui/printed_pictures.h"
#include "run/run_tables.h"
#include "support/day_purchases.h"
#include "support/grid_keys.h"
#include "support/user_input.h"

using namespace bv;
using namespace bv::test;

namespace {

void press(QWidget* w) {
  const QPoint local = w->rect().center();
  QMouseEvent e(QEvent::MouseButtonPress, local, w->mapToGlobal(local), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The release of a press on from, over the centre of over (the pressed label keeps the
// mouse, as the pointer's grab does).
void release(QWidget* from, QWidget* over) {
  const QPoint global = over->mapToGlobal(over->rect().center());
  QMouseEvent e(QEvent::MouseButtonRelease, from->mapFromGlobal(global), global, Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(from, &e);
}

void dragDrop(QWidget* from, QWidget* over) {
  press(from);
  release(from, over);
}

void type(QWidget* box, int key, const QString& text) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &e);
}

void leave(QWidget* box) {
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &e);
}

class PlannerWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedPlannerState();
    DragDropCount() = 0;
    for (int k = 0; k < 36; ++k) race.Odds.Bracket[static_cast<size_t>(k)] = 3.0f + k;
    for (int k = 0; k < 153; ++k) race.Odds.Quinella[static_cast<size_t>(k)] = 5.0f + k / 4.0f;
    for (int h = 0; h < 12; ++h) race.Odds.Win[static_cast<size_t>(h)] = 2.0f + h * 1.5f;
    race.AddAnnouncement("093000", {"2.0", "3.5", "5.0", "6.5", "8.0", "9.5", "11.0", "12.5",
                                    "14.0", "15.5", "17.0", "18.5"});
    race.SetCard(12);
    RegisterPlannerForms();
    race.Sources.bettingWindowVisible = plannerSources().bettingWindowVisible;
  }
  void TearDown() override { forms::reset(); }
  QStringList rows(const PlannerModel& m) {
    QStringList out;
    for (int i = 0; i < m.Accounts[0].RowCount; ++i) out << m.Accounts[0].Rows[static_cast<size_t>(i)].Combination;
    return out;
  }
  TempHome home;
  PlannerRace race;
  ScriptedMessages msgs;
  PlannerModel bracket{BracketPlannerConfig(), &race.Sources};
  PlannerModel quinella{QuinellaPlannerConfig(), &race.Sources};
  PlannerModel win{WinPlannerConfig(), &race.Sources};
};

}  // namespace

TEST_F(PlannerWindows, EachWindowShowsItsSetUp) {
  CourseAvailability()[1 * 3 + 1] = 0;
  CourseAvailability()[2 * 3 + 2] = 0;
  const struct {
    PlannerModel* model;
    QString name;
    int disabledCourse;
    bool swatches, selectAll, listShown;
  } cases[] = {{&bracket, "RP4100", 1, true, false, true},
               {&quinella, "RP4200", 2, false, true, true},
               {&win, "RP4300", -1, false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    c.model->Setup();
    PlannerWindow w(*c.model);
    w.show();
    EXPECT_EQ(w.objectName(), c.name);
    EXPECT_EQ(w.windowTitle(), c.model->config().caption);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w.Option1(i)->isEnabled(), i != c.disabledCourse) << i;
    EXPECT_TRUE(w.Option1(5)->isChecked());
    EXPECT_TRUE(w.Option3(0)->isChecked());
    EXPECT_TRUE(w.Option4(1)->isChecked());
    EXPECT_EQ(w.Label4(1)->isVisibleTo(&w), c.swatches);
    EXPECT_EQ(w.Command4->isVisibleTo(&w), c.selectAll);
    EXPECT_EQ(w.T_Tousi(0)->text(), "10000");
    EXPECT_EQ(w.L_TousiT(0)->text(), "0");
    EXPECT_EQ(!w.L_KaimeMoto(0)->text().isEmpty(), c.listShown);
    EXPECT_EQ(w.KList->rowCount(), static_cast<int>(c.model->Display.KList.size()));
    EXPECT_EQ(w.KMidashi->item(0, 2)->text(), "レース");
  }
  // The win planner's list has its horses; the quinella's 153 pairs page by 18.
  PlannerWindow q(quinella);
  EXPECT_TRUE(q.VScroll1->isEnabled());
  EXPECT_EQ(q.VScroll1->maximum(), 135);
  q.VScroll1->setValue(2);
  EXPECT_EQ(q.L_KaimeMoto(0)->property("Tag").toString(), "2");
  EXPECT_TRUE(q.L_KaimeMoto(0)->text().endsWith("01-04"));
}

// The race analysis sets the planners up and runs their courses, which leave the self-select
// course chosen with its candidate panel hidden; the menu sets a planner up once more before
// showing it (the bracket planner's list stays blank). Shown where no window manager hands it
// the focus, a planner still shows its self-select list.
TEST_F(PlannerWindows, APlannerShownByTheProgramShowsItsListWithoutTheFocus) {
  for (PlannerModel* model : {&bracket, &quinella, &win}) {
    SCOPED_TRACE(model->config().caption.toStdString());
    model->Setup();
    model->PublishCourses();
    model->Setup();
    PlannerWindow w(*model);
    w.show();  // no event loop runs: no activation arrives
    EXPECT_TRUE(w.Option1(5)->isChecked());
    EXPECT_TRUE(w.Picture2->isVisibleTo(&w));
    EXPECT_TRUE(w.Frame3->isVisibleTo(&w));
    EXPECT_FALSE(w.L_KaimeMoto(0)->text().isEmpty());
  }
}

// A window that is hidden while a race sets its planner up and runs its courses shows the
// planner's last state when it is shown, as a window made then does.
TEST_F(PlannerWindows, AHiddenWindowShowsThePlannersLastStateWhenShown) {
  auto sameAsFresh = [](PlannerWindow& shown, PlannerModel& model) {
    PlannerWindow fresh(model);
    for (int i = 0; i < 18; ++i) {
      EXPECT_EQ(shown.L_KaimeMoto(i)->text(), fresh.L_KaimeMoto(i)->text()) << i;
      EXPECT_EQ(shown.L_Kaime(i)->text(), fresh.L_Kaime(i)->text()) << i;
      EXPECT_EQ(shown.L_Odds1(i)->text(), fresh.L_Odds1(i)->text()) << i;
      EXPECT_EQ(shown.L_KGaku(i)->text(), fresh.L_KGaku(i)->text()) << i;
      EXPECT_EQ(shown.L_KaimeColor(i)->palette().color(QPalette::Window),
                fresh.L_KaimeColor(i)->palette().color(QPalette::Window)) << i;
    }
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(shown.Option1(i)->isEnabled(), fresh.Option1(i)->isEnabled()) << i;
      EXPECT_EQ(shown.Option1(i)->isChecked(), fresh.Option1(i)->isChecked()) << i;
    }
    EXPECT_EQ(shown.L_TousiT(0)->text(), fresh.L_TousiT(0)->text());
    EXPECT_EQ(shown.T_Tousi(0)->text(), fresh.T_Tousi(0)->text());
  };
  for (PlannerModel* model : {&bracket, &quinella, &win}) {
    SCOPED_TRACE(model->config().caption.toStdString());
    PlannerWindow w(*model);  // made before the race, not shown
    model->Setup();
    model->PublishCourses();
    w.show();
    sameAsFresh(w, *model);
    w.hide();
    model->Setup();
    w.show();
    sameAsFresh(w, *model);
  }
}

TEST_F(PlannerWindows, DragsAndClicksAddAndRemoveRows) {
  quinella.Setup();
  PlannerWindow w(quinella);
  w.show();
  // A candidate dragged onto an account cell is added at once.
  dragDrop(w.L_KaimeMoto(0), w.L_Tousi(5));
  EXPECT_EQ(rows(quinella), QStringList({"01-02"}));
  EXPECT_EQ(w.L_Kaime(0)->text(), "01-02");
  EXPECT_EQ(w.L_Tousi(0)->text(), "10000");
  // Two clicks on a candidate line: the first only counts, the second adds.
  DragDropCount() = 0;
  dragDrop(w.L_KaimeMoto(3), w.L_KaimeMoto(3));
  EXPECT_EQ(quinella.Accounts[0].RowCount, 1);
  dragDrop(w.L_KaimeMoto(3), w.L_KaimeMoto(3));
  EXPECT_EQ(rows(quinella), QStringList({"01-02", "01-05"}));
  // A timer tick between two clicks resets the count.
  dragDrop(w.L_KaimeMoto(4), w.L_KaimeMoto(4));
  DragDropCount() = 0;
  dragDrop(w.L_KaimeMoto(4), w.L_KaimeMoto(4));
  EXPECT_EQ(quinella.Accounts[0].RowCount, 2);
  // One click after a drop in another planner adds.
  win.Setup();
  PlannerWindow other(win);
  other.move(w.x(), w.y() + w.height() + 40);
  other.show();
  DragDropCount() = 0;
  dragDrop(other.L_KaimeMoto(0), other.L_KaimeMoto(0));
  dragDrop(w.L_KaimeMoto(6), w.L_KaimeMoto(6));
  EXPECT_EQ(rows(quinella), QStringList({"01-02", "01-05", "01-08"}));
  // An account line dragged onto the candidate list removes the row it shows (オッズ順).
  EXPECT_EQ(w.L_Kaime(2)->text(), "01-08");
  dragDrop(w.L_Kaime(2), w.L_KaimeMoto(10));
  EXPECT_EQ(rows(quinella), QStringList({"01-02", "01-05"}));
  // Two clicks on an account line remove it.
  DragDropCount() = 0;
  dragDrop(w.L_Kaime(0), w.L_Kaime(0));
  EXPECT_EQ(quinella.Accounts[0].RowCount, 2);
  dragDrop(w.L_Kaime(0), w.L_Kaime(0));
  EXPECT_EQ(rows(quinella), QStringList({"01-05"}));
  // A line dragged from another planner window changes nothing; a release elsewhere is
  // not counted.
  DragDropCount() = 0;
  dragDrop(other.L_KaimeMoto(1), w.L_Kaime(3));
  dragDrop(w.L_KaimeMoto(1), w.Frame1);
  EXPECT_EQ(rows(quinella), QStringList({"01-05"}));
  EXPECT_EQ(win.Accounts[0].RowCount, 0);
  EXPECT_EQ(DragDropCount(), 0);
}

TEST_F(PlannerWindows, MultiAddAndClearAnswerThroughTheMessages) {
  quinella.Setup();
  PlannerWindow w(quinella);
  w.show();
  for (int i = 0; i < 10; ++i) {
    DragDropCount() = 0;
    dragDrop(w.L_KaimeMoto(i % 18), w.L_Odds1(0));
  }
  for (int i = 0; i < 9; ++i) {
    press(w.L_KaimeSitei(i));
    release(w.L_KaimeSitei(i), w.L_KaimeSitei(i));
  }
  EXPECT_EQ(quinella.Candidates.CheckMarkCount, 9);
  EXPECT_EQ(w.L_KaimeSitei(0)->text(), "■");
  msgs.answer(MsgAnswer::Yes);
  DragDropCount() = 0;
  dragDrop(w.L_KaimeMoto(0), w.L_KGaku(0));
  EXPECT_EQ(quinella.Accounts[0].RowCount, 18);
  EXPECT_EQ(quinella.Candidates.CheckMarkCount, 1);
  ASSERT_EQ(msgs.shown().size(), 1);
  EXPECT_EQ(msgs.shown()[0].buttons, MsgButtons::YesNo);

  msgs.answer(MsgAnswer::No);
  w.Image1->clicked(-1);
  EXPECT_EQ(quinella.Accounts[0].RowCount, 18);
  msgs.answer(MsgAnswer::Yes);
  w.Image1->clicked(-1);
  EXPECT_EQ(quinella.Accounts[0].RowCount, 0);
  EXPECT_TRUE(w.L_Kaime(0)->text().isEmpty());
}

TEST_F(PlannerWindows, PrincipalBoxTakesDigitsAndValidatesOnce) {
  quinella.Setup();
  PlannerWindow w(quinella);
  w.show();
  QLineEdit* box = w.T_Tousi(0);
  QApplication::setActiveWindow(&w);
  box->setFocus();
  box->clear();
  quinella.Display.T_Tousi.clear();
  for (const QString k : {"1", "2", "a", "3"}) type(box, k.at(0).unicode(), k);
  EXPECT_EQ(box->text(), "123");
  type(box, Qt::Key_Return, "\r");
  EXPECT_EQ(quinella.Display.T_Tousi, "123");
  EXPECT_EQ(settings::store().get("BV2", "Work", "T_Toushi"), "123");
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_TRUE(msgs.shown().isEmpty());

  box->setText("20000000");
  leave(box);
  ASSERT_EQ(msgs.shown().size(), 1);
  EXPECT_EQ(msgs.shown()[0].text, "金額が大きすぎます。");
  EXPECT_EQ(box->text(), "1000");

  msgs.clear();
  box->setText("abc");  // pasted
  leave(box);
  ASSERT_EQ(msgs.shown().size(), 1);
  EXPECT_EQ(msgs.shown()[0].text, "数値のみ入力可能です。");
  EXPECT_EQ(box->text(), "1000");
}

TEST_F(PlannerWindows, TheBracketPlannerIsStillWhileTheBettingWindowIsShown) {
  auto* betting = new QWidget;
  forms::registerForm("IPAT_D", [betting] { return betting; });
  forms::load("IPAT_D")->show();
  bracket.Setup();
  bracket.FilterCandidates(0);
  quinella.Setup();
  PlannerWindow b(bracket);
  PlannerWindow q(quinella);
  b.show();
  q.show();
  b.Option1(1)->click();
  EXPECT_EQ(bracket.Accounts[0].RowCount, 0);
  EXPECT_TRUE(b.Picture2->isVisibleTo(&b));
  DragDropCount() = 0;
  dragDrop(b.L_KaimeMoto(0), b.L_KaimeMoto(0));
  EXPECT_EQ(DragDropCount(), 0);
  q.Option1(1)->click();
  EXPECT_GT(quinella.Accounts[0].RowCount, 0);
  EXPECT_FALSE(q.Picture2->isVisibleTo(&q));
  forms::load("IPAT_D")->hide();
  b.Option1(1)->click();
  EXPECT_FALSE(b.Picture2->isVisibleTo(&b));
}

TEST_F(PlannerWindows, ClosingHidesTheBracketWindowAndUnloadsTheOthers) {
  QWidget* b = forms::load("RP4100");
  QWidget* q = forms::load("RP4200");
  b->show();
  q->show();
  b->close();
  q->close();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(forms::loaded("RP4100"), b);
  EXPECT_FALSE(b->isVisible());
  EXPECT_EQ(forms::loaded("RP4200"), nullptr);
}

// The user closes a planner by its close box and opens it again in the same turn of the
// event loop: the new window follows the planner's model, also once the closed one is gone.
TEST_F(PlannerWindows, APlannerClosedAndOpenedAgainInOneTurnFollowsItsModel) {
  const QPointer<QWidget> closed = forms::load("RP4200");
  closed->show();
  UserClosesWindow(closed);
  auto* opened = qobject_cast<PlannerWindow*>(forms::load("RP4200"));
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(opened, closed.data());
  opened->show();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());
  PlannerModel& model = QuinellaPlanner();
  model.Accounts[0].TotalStake = 98765;
  model.ShowAccountRows();
  EXPECT_EQ(opened->L_TousiT(0)->text(), "98765");
}

TEST_F(PlannerWindows, TheBracketBoxFiltersNoKeyWhileBettingAndSetUpsDockTheWindow) {
  auto* betting = new QWidget;
  forms::registerForm("IPAT_D", [betting] { return betting; });
  bracket.Setup();
  PlannerWindow b(bracket);
  b.show();
  QLineEdit* box = b.T_Tousi(0);
  box->clear();
  type(box, 'a', "a");
  EXPECT_TRUE(box->text().isEmpty());
  forms::load("IPAT_D")->show();
  type(box, 'a', "a");
  EXPECT_EQ(box->text(), "a");
  forms::load("IPAT_D")->hide();

  RegisterShellForms();
  QWidget* main = forms::load("RP1010");
  ASSERT_NE(main, nullptr);
  main->move(0, 0);
  main->show();
  b.move(300, 700);
  bracket.Setup();
  EXPECT_EQ(b.pos().y(), main->frameGeometry().bottom() + 1);
  EXPECT_EQ(b.pos().x(), 0);
}

// Every heading over the candidate list and every candidate line, the widest a line can
// be (odds of four digits, every mark set) included, is read whole in its label.
TEST_F(PlannerWindows, TheCandidateHeadingsAndLinesFitTheirLabels) {
  quinella.Setup();
  PlannerWindow q(quinella);
  q.show();
  const auto fits = [](const QLabel* l, const QString& text) {
    return l->fontMetrics().horizontalAdvance(text) <= l->contentsRect().width();
  };
  for (int i = 0; i < 5; ++i) {
    const auto* heading = q.findChild<QLabel*>(QStringLiteral("Label8_%1").arg(i));
    ASSERT_NE(heading, nullptr) << i;
    EXPECT_TRUE(fits(heading, heading->text())) << heading->text().toStdString();
  }
  for (int i = 0; i < 18; ++i) {
    ASSERT_FALSE(q.L_KaimeMoto(i)->text().isEmpty()) << i;
    EXPECT_TRUE(fits(q.L_KaimeMoto(i), q.L_KaimeMoto(i)->text())) << i;
  }
  EXPECT_TRUE(fits(q.L_KaimeMoto(0), QStringLiteral(" 17-18 9999.9 8249.9 ■ ●○ 17-18")));
}

// Each heading of the purchase list stands over its column, within a pixel at either edge
// ("馬番" over the kind and the combination), in the three planners, whatever font the
// desktop gives the application: the windows draw in their design font, so the list keeps one
// width with every application font.
TEST_F(PlannerWindows, EachPurchaseListHeadingStandsOverItsColumns) {
  // The list's columns under each of the heading grid's seven columns.
  const struct {
    int first, last;
  } under[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 6}, {7, 7}};
  const auto edges = [](const QTableWidget* grid, const QWidget* window, int first, int last) {
    const int left = grid->viewport()->mapTo(window, QPoint(grid->columnViewportPosition(first), 0)).x();
    const int right = grid->viewport()->mapTo(window, QPoint(grid->columnViewportPosition(last), 0)).x() +
                      grid->columnWidth(last);
    return std::pair<int, int>(left, right);
  };
  const QFont applicationFont = QApplication::font();
  const struct Restore {
    QFont font;
    ~Restore() { QApplication::setFont(font); }
  } restore{applicationFont};
  QMap<QString, QSet<int>> listWidths;  // by planner
  for (const QString& family : {applicationFont.family(), QStringLiteral("DejaVu Sans Mono"),
                               QStringLiteral("DejaVu Serif")}) {
    QFont font = applicationFont;
    font.setFamily(family);
    QApplication::setFont(font);
    for (PlannerModel* model : {&bracket, &quinella, &win}) {
      SCOPED_TRACE((family + QLatin1Char(' ') + model->config().windowName).toStdString());
      model->Setup();
      PlannerWindow w(*model);
      w.show();
      ASSERT_EQ(w.KMidashi->columnCount(), 7);
      listWidths[model->config().windowName].insert(w.KList->width());
      for (int h = 0; h < 7; ++h) {
        const auto heading = edges(w.KMidashi, &w, h, h);
        const auto column = edges(w.KList, &w, under[h].first, under[h].last);
        EXPECT_NEAR(heading.first, column.first, 1) << w.KMidashi->item(0, h)->text().toStdString();
        EXPECT_NEAR(heading.second, column.second, 1) << w.KMidashi->item(0, h)->text().toStdString();
      }
    }
  }
  for (const QSet<int>& widths : listWidths) EXPECT_EQ(widths.size(), 1);
}

// The day's list holding forty purchases at 中山 alone, whatever ran before in this process, and
// emptied again at the end.
struct FortyDayPurchases {
  FortyDayPurchases() {
    resetRunTables();
    AddDayPurchases(40, {QStringLiteral("中山")});
  }
  ~FortyDayPurchases() { resetRunTables(); }
  FortyDayPurchases(const FortyDayPurchases&) = delete;
  FortyDayPurchases& operator=(const FortyDayPurchases&) = delete;
};

// Forty purchases in the day's list, more than the purchase list shows: in each planner a
// click on a purchase gives the list the focus and marks no line; each key a list is
// scrolled with moves its view as a list's, stray keys change nothing in the window, Tab
// reaches the list, and a click on the heading gives the list the focus too. No line stands
// out on the screen or in the printed page's picture.
TEST_F(PlannerWindows, EachPurchaseListScrollsByTheKeysAsAListDoes) {
  const FortyDayPurchases day;
  for (PlannerModel* model : {&bracket, &quinella, &win}) {
    SCOPED_TRACE(model->config().windowName.toStdString());
    model->Setup();
    PlannerWindow w(*model);
    w.show();
    WindowSystemActivates(&w);  // the planner shows the day's purchases
    QTableWidget* list = w.KList;
    ASSERT_EQ(list->item(41, 4)->text(), QStringLiteral("08-16"));
    ASSERT_GT(list->verticalScrollBar()->maximum(), 2);
    ASSERT_NE(QApplication::focusWidget(), list);
    // The list's cells on the page, as the print takes the window's picture.
    const QRect cells(list->viewport()->mapTo(&w, QPoint(0, 0)), list->viewport()->size());
    const auto printedCells = [&] {
      const QImage page = PrintedPictures(&w, [&] { return w.grab(); }).first().toImage();
      QCoreApplication::processEvents();  // the list's scroll bar back as it stood
      return page.copy(cells);
    };
    const QImage unmarkedOnPaper = printedCells();
    const QImage unmarked = CellsPicture(list);
    const QImage unmarkedHeading = CellsPicture(w.KMidashi);

    UserClicksCell(list, 6, 4);
    EXPECT_EQ(FocusFaults(list), QStringList());
    EXPECT_TRUE(CellsPicture(list) == unmarked) << "a line is drawn apart";
    EXPECT_EQ(ListKeyFaults(list), QStringList());
    EXPECT_EQ(StrayKeyFaults(list), QStringList());
    EXPECT_EQ(msgs.texts(), QStringList());
    EXPECT_EQ(TabFaults(list), QStringList());

    UserPressesKey(list, Qt::Key_Home);
    UserPressesKey(&w, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), list);
    UserClicksCell(w.KMidashi, 0, 3);
    EXPECT_EQ(FocusFaults(list), QStringList());
    EXPECT_FALSE(w.KMidashi->currentIndex().isValid());
    EXPECT_TRUE(CellsPicture(w.KMidashi) == unmarkedHeading) << "a heading is drawn apart";
    EXPECT_TRUE(CellsPicture(list) == unmarked) << "a line is drawn apart";
    EXPECT_TRUE(printedCells() == unmarkedOnPaper) << "a line is printed apart";
  }
}

// Forty purchases in the day's list, each planner made shorter than it lays itself out, so that
// its purchase list's foot lies under the window's foot: Tab reaches the list, and PageDown and
// Down from its top, PageUp and Up from its foot each bring every purchase whole where the user
// sees it at some press; End shows the list's last row there.
void expectEveryPurchaseSeenByTheKeys(PlannerWindow& w) {
  QTableWidget* list = w.KList;
  ASSERT_EQ(list->item(41, 4)->text(), QStringLiteral("08-16"));
  EXPECT_EQ(TabFaults(list), QStringList());
  ASSERT_EQ(QApplication::focusWidget(), list);
  EXPECT_FALSE(RowsSeenWhole(list).isEmpty()) << "the list reached by Tab is out of sight";
  for (const int key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Up})
    EXPECT_EQ(RowsNeverSeenFaults(list, key).join(QLatin1Char('\n')).toStdString(), "");
  UserPressesKey(list, Qt::Key_End);
  int last = list->rowCount() - 1;
  while (last > 0 && list->rowHeight(last) == 0) --last;
  EXPECT_TRUE(RowsSeenWhole(list).contains(last)) << "End leaves row " << last << " out of sight";
  EXPECT_EQ(CutAtTheTopFaults(list), QStringList());
}

TEST_F(PlannerWindows, APlannersKeysPassNoPurchaseOutOfSightInAShorterWindow) {
  const FortyDayPurchases day;
  for (PlannerModel* model : {&bracket, &quinella, &win}) {
    model->Setup();
    for (const int shorter : {24, 100}) {
      SCOPED_TRACE(model->config().windowName.toStdString() + " " + std::to_string(shorter) + " px shorter");
      PlannerWindow w(*model);
      w.show();
      WindowSystemActivates(&w);  // the planner shows the day's purchases
      w.resize(w.width(), w.height() - shorter);
      QCoreApplication::processEvents();
      ASSERT_TRUE(w.rect().intersects(w.KList->geometry()));
      expectEveryPurchaseSeenByTheKeys(w);
    }
  }
}

// The same, each planner 300 px shorter: the whole purchase list under the window's foot, which
// Tab brings into view, the window scrolling its content to it.
TEST_F(PlannerWindows, APlannersListWhollyUnderItsFootIsBroughtIntoViewAndPassesNoPurchase) {
  const FortyDayPurchases day;
  for (PlannerModel* model : {&bracket, &quinella, &win}) {
    model->Setup();
    SCOPED_TRACE(model->config().windowName.toStdString());
    PlannerWindow w(*model);
    w.show();
    WindowSystemActivates(&w);
    w.resize(w.width(), w.height() - 300);
    QCoreApplication::processEvents();
    ASSERT_TRUE(RowsSeenWhole(w.KList).isEmpty()) << "the list is not out of sight before Tab";
    expectEveryPurchaseSeenByTheKeys(w);
  }
}
