// The analysis windows printed through the dialog of the menu item 印刷 after a race with
// many runners and then one with fewer: every page shows the race chosen, each window as
// its own menu button shows it, and the odds display holds none of the first race's odds.
// A demo race day, analysed by the program's own analyses; the pages go to PDF files.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <map>

#include "../shell/shell_window_fixture.h"
#include "analysis/snapshots/snapshot_services.h"
#include "demo_world/prepare_home.h"
#include "demo_world/world_writer.h"
#include "pdf_pages.h"
#include "platform/printing.h"
#include "racedata/race_titles.h"
#include "run/main_database.h"
#include "shell/download_starter.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/race_analysis_outcome.h"
#include "support/while_dialog_open.h"
#include "views/gui/odds_display_window.h"
#include "views/gui/screen_print_dialog.h"
#include "views/view_services.h"

using namespace bv;

namespace {

// Each printable window and a menu button that opens it.
const std::map<QString, int> kButtons = {{"RP1200", 35}, {"RP1600", 40}, {"RP1700", 42},
                                         {"RP3100", 44}, {"RP4100", 27}, {"RP4200", 19},
                                         {"RP4300", 28}};

// What a window shows: the texts of its labels, buttons, boxes and grid cells, in order.
QStringList shownTexts(QWidget* window) {
  QStringList out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      out << b->text() + (b->isChecked() ? QStringLiteral(" [x]") : QString());
    else if (auto* c = qobject_cast<QComboBox*>(w)) out << c->currentText();
    else if (auto* e = qobject_cast<QLineEdit*>(w)) out << e->text();
    else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
      const QAbstractItemModel* m = v->model();
      for (int r = 0; m && r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) out << m->index(r, c).data().toString();
    }
  }
  return out;
}

class PrintRaceTest : public test::ShellWindows {
 protected:
  const QDateTime now{QDate(2024, 5, 26), QTime(18, 0)};

  void SetUp() override {
    test::ShellWindows::SetUp();
    const QString store = home.file(QStringLiteral("LinkStore"));
    ASSERT_TRUE(demo::writeWorld(store, {QDate(2024, 5, 25), QDate(2024, 5, 26), 1, now})
                    .error.isEmpty());
    QFile::remove(home.file(QStringLiteral("Race.scH")));  // the demo's calendar alone
    ASSERT_TRUE(demo::prepareHome(home.path(), store, QStringLiteral("20240526")).error.isEmpty());
    clock::setFixed(now);
    setDownloadStarter([](int, const QString&, const QString&, const QString&) {});
    printing::resetSettings();
    resetViewsState();
    ASSERT_TRUE(EnsureAnalysisDatabase());
    ASSERT_EQ(OpenMainDatabase(), 0);
  }
  void TearDown() override {
    setDownloadStarter(nullptr);
    test::ShellWindows::TearDown();
  }

  static void chooseRow(QListWidget* list, int row) {
    list->setCurrentRow(-1);
    list->setCurrentRow(row);
  }

  // The dialog of 印刷 with one box ticked and 実行 pressed; the boxes it offered.
  static QStringList printThroughTheDialog(RP1010& main, int box) {
    QStringList offered;
    EXPECT_TRUE(test::WhileDialogOpen<RP1020>(
        QStringLiteral("RP1020"),
        [&](RP1020& dialog) {
          for (int k = 1; k <= 7; ++k)
            if (dialog.Check1(k)->isEnabled()) offered << PrintableWindowName(k);
          dialog.Check1(box)->setChecked(true);
          dialog.Command6->click();
        },
        [&] { M_Ins_Click(main); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return offered;
  }
};

}  // namespace

TEST_F(PrintRaceTest, EveryPageShowsTheRaceChosenAsItsOwnButtonShowsIt) {
  RP1010& main = MainWindow();
  main.show();
  LoadMainSchedule(main);
  int dateRow = -1;
  for (int r = 0; r < main.List1->count(); ++r)
    if (runTables().schedule.entryAtRow(r, main.List1->count())->dateKey == QLatin1String("20240526"))
      dateRow = r;
  ASSERT_GE(dateRow, 0);
  messages.answer(MsgAnswer::No);
  main.List1->setCurrentRow(dateRow);
  main.List2->setCurrentRow(0);
  ASSERT_GT(main.List3->count(), 1);

  // The venue's races analysed in full, by their starters: the first race has the most,
  // the second fewer.
  int first = -1, second = -1, most = 0;
  std::map<int, int> starters;
  for (int r = 0; r < main.List3->count(); ++r) {
    chooseRow(main.List3, r);
    if (AnalysisOutcomeOf(ChosenRaceKey(main)) != RaceAnalysisOutcome::Full) continue;
    starters[r] = CurrentRace().StarterCount;
    if (starters[r] > most) {
      most = starters[r];
      first = r;
    }
  }
  for (const auto& [row, count] : starters)
    if (count < most && (second < 0 || count < starters[second])) second = row;
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0) << "no two races of different starters in the demo venue";
  messages.clear();

  // The first race with every window opened by its button (the odds display last).
  chooseRow(main.List3, first);
  for (const auto& [window, button] : kButtons) Image1_Click(main, button);
  Image1_Click(main, kButtons.at(QStringLiteral("RP3100")));
  auto* odds = qobject_cast<RP3100*>(forms::loaded(QStringLiteral("RP3100")));
  ASSERT_NE(odds, nullptr);
  const QStringList firstOdds = shownTexts(odds);

  // The second race, then each window printed through the dialog.
  chooseRow(main.List3, second);
  const QString title = GetRaceTitle(CurrentRace());
  const int registered = CurrentRace().RegisteredCount;
  ASSERT_LT(registered, 18);
  std::map<QString, QStringList> printed;
  for (int box = 1; box <= 7; ++box) {
    const QString name = PrintableWindowName(box);
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(printThroughTheDialog(main, box).size(), 7);
    QWidget* window = forms::loaded(name);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto* page = qobject_cast<RP1030*>(forms::loaded(QStringLiteral("RP1030")));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Image1->pixmap().deviceIndependentSize().toSize(), window->size());
    EXPECT_TRUE(main.Label4->text().startsWith(title)) << main.Label4->text().toStdString();
    const QStringList files = QDir(home.file(QStringLiteral("Print")))
                                  .entryList({QStringLiteral("*-") + name + QStringLiteral(".pdf")});
    ASSERT_EQ(files.size(), 1);
    const QList<QSizeF> pages = test::pdfPageSizes(home.file(QStringLiteral("Print/") + files[0]));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(test::isLandscape(pages[0]));
    printed[name] = shownTexts(window);
  }

  // The odds display printed holds the second race's odds: nothing for horses it has not.
  EXPECT_EQ(viewsState().odds.raceKey, CurrentRaceSelection().shortRaceKey());
  EXPECT_NE(printed[QStringLiteral("RP3100")], firstOdds);
  for (int h = registered + 1; h <= 18; ++h) {
    EXPECT_TRUE(odds->L_Umaban(h - 1)->text().isEmpty()) << h;
    EXPECT_TRUE(odds->L_Tan(h - 1)->text().trimmed().isEmpty()) << h;
  }
  // Each window opened by its own button shows what its page showed.
  for (const auto& [window, button] : kButtons) {
    Image1_Click(main, button);
    EXPECT_EQ(shownTexts(forms::loaded(window)), printed[window]) << window.toStdString();
  }
}
