// Every window of the program on a laptop's screen: opened as the user opens it (a race with
// 18 runners chosen, the runner with three venues, the results sheet of the widest dead-heat
// day), then maximised, fitted to the screen's area and dragged 100 and 300 pixels shorter and
// narrower, it stands on the available area with its frame, and every named control, every
// painted text and every row and column of every list can be brought whole onto the area by
// scrolling the window (and the list). On a screen of 1600 x 1000 no window shows a scroll
// bar. Each screen is a test program of its own on Qt's offscreen platform.
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>

#include "../views/results_sheet_day.h"
#include "analysis/judgement/gui/bet_judgement_window.h"
#include "analysis/judgement/gui/comprehensive_analysis_window.h"
#include "analysis/patterns/gui/bracket_database_window.h"
#include "every_window.h"
#include "kit/gui/desktop_panels.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/on_screen.h"
#include "kit/gui/twips.h"
#include "kit/gui/window_frame.h"
#include "kit/gui/window_scrolling.h"
#include "shell/gui/options_window.h"
#include "race_day_fixture.h"
#include "support/legible_windows.h"
#include "support/test_child.h"

using namespace bv;
using namespace bv::test;

namespace {

// How the window stands when it is looked at.
enum class Standing { Placed, Maximised, Fitted, Shorter100, Shorter300, Narrower100, Narrower300 };

const struct {
  Standing standing;
  const char* name;
} kStandings[] = {{Standing::Placed, "as placed"},          {Standing::Maximised, "maximised"},
                  {Standing::Fitted, "fitted to the area"}, {Standing::Shorter100, "100 px shorter"},
                  {Standing::Shorter300, "300 px shorter"}, {Standing::Narrower100, "100 px narrower"},
                  {Standing::Narrower300, "300 px narrower"}};

bool AsLaidOut(Standing s) { return s == Standing::Placed || s == Standing::Maximised || s == Standing::Fitted; }

// The window as a window manager stands it: maximised or fitted to the area with its frame
// (the offscreen platform knows neither the desktop's frame nor its panels), or dragged
// smaller from where it was placed.
void Stand(QWidget* window, Standing standing, const QRect& placed) {
  const QRect area = ScreenAreaOf(window);
  const QSize whole = area.size().shrunkBy(WindowFrame(window));
  window->showNormal();
  window->setGeometry(placed);
  switch (standing) {
    case Standing::Placed: break;
    case Standing::Maximised:
      window->setWindowState(Qt::WindowMaximized);
      QApplication::processEvents();
      [[fallthrough]];
    case Standing::Fitted:
      window->resize(whole);
      window->move(area.topLeft());
      break;
    case Standing::Shorter100: window->resize(placed.width(), placed.height() - 100); break;
    case Standing::Shorter300: window->resize(placed.width(), placed.height() - 300); break;
    case Standing::Narrower100: window->resize(placed.width() - 100, placed.height()); break;
    case Standing::Narrower300: window->resize(placed.width() - 300, placed.height()); break;
  }
  QApplication::processEvents();
}

// Moves a shown scroll bar as the user drags it, as far as the span from `start` (of `length`,
// in a view `seenLength` long) needs to come into view.
void ScrollToUncover(QScrollBar* bar, int start, int length, int seenLength) {
  if (!bar || !bar->isVisible()) return;
  if (start < 0) bar->setValue(bar->value() + start);
  else if (start + length > seenLength) bar->setValue(bar->value() + std::min(start, start + length - seenLength));
}

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// Brings places of the window whole into view by its scroll bars, as the user would, and
// tells those it cannot.
class WindowLook {
 public:
  explicit WindowLook(QWidget* window) : window_(window) {
    auto* main = qobject_cast<QMainWindow*>(window);
    content_ = main ? main->centralWidget() : window;
    across_ = content_->findChild<QScrollBar*>(QStringLiteral("bvWindowScrollH"), Qt::FindDirectChildrenOnly);
    down_ = content_->findChild<QScrollBar*>(QStringLiteral("bvWindowScrollV"), Qt::FindDirectChildrenOnly);
  }

  bool scrolls() const { return (across_ && across_->isVisible()) || (down_ && down_->isVisible()); }

  // What the window shows of its content: its client less its scroll bars.
  QRect seen() const {
    return QRect(0, 0, content_->width() - (down_ && down_->isVisible() ? down_->width() : 0),
                 content_->height() - (across_ && across_->isVisible() ? across_->height() : 0));
  }

  // The rectangle `r` of `widget` scrolled into view; whether it then stands whole in it.
  bool bringWhole(const QWidget* widget, const QRect& r) {
    return bringWhole([&] { return QRect(widget->mapTo(content_, r.topLeft()), r.size()); });
  }
  // A place the window paints (its own laid-out coordinates) scrolled into view.
  bool bringPaintedWhole(const QRect& room) {
    return bringWhole([&] { return room.translated(-ScrollOffset(window_)); });
  }
  // The rectangle `place` gives (in the content's coordinates as it stands) scrolled into view.
  // A place wider or taller than the window's view (a window dragged that small) is whole as
  // far as the view holds it: from its start.
  template <typename Place>
  bool bringWhole(Place place) {
    const QRect view = seen();
    const auto at = [&] { return QRect(place().topLeft(), place().size().boundedTo(view.size())); };
    const QRect now = at();
    ScrollToUncover(across_, now.left(), now.width(), view.width());
    ScrollToUncover(down_, now.top(), now.height(), view.height());
    return view.contains(at());
  }

  // The content as the window is laid out: its laid-out size less what it holds beside it.
  QRect laidOut() const { return QRect(QPoint(), LaidOutSize(window_) - (window_->size() - content_->size())); }

  // Every named control, painted text and list row and column that cannot be brought whole.
  QStringList unreachable() {
    QStringList faults;
    for (QWidget* w : content_->findChildren<QWidget*>()) {
      if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("bv")) ||
          w->objectName().startsWith(QLatin1String("qt_")) || w->isWindow() || !w->isVisibleTo(window_) ||
          w->width() <= 0 || w->height() <= 0 || insideList(w))
        continue;
      if (auto* list = qobject_cast<QAbstractItemView*>(w)) {
        faults << unreachableInList(list);
        continue;
      }
      if (holdsNamedControls(w)) continue;  // a frame or panel: its controls are looked at
      if (!laidOut().intersects(QRect(w->mapTo(content_, QPoint()) + ScrollOffset(window_), w->size())))
        continue;  // kept outside the window by its design, as on the screen it is laid out for
      if (!bringWhole(w, w->rect()))
        faults << QStringLiteral("%1 at %2 in %3").arg(w->objectName(), Describe(QRect(w->mapTo(content_, QPoint()), w->size())),
                                                       Describe(seen()));
    }
    const auto painted = [&](const QString& text, const QRect& room) {
      if (!bringPaintedWhole(room))
        faults << QStringLiteral("painted \"%1\" at %2 in %3 scrolled %4,%5 of %6,%7")
                      .arg(text, Describe(room), Describe(seen()))
                      .arg(ScrollOffset(window_).x())
                      .arg(ScrollOffset(window_).y())
                      .arg(across_ ? across_->maximum() : -1)
                      .arg(down_ ? down_->maximum() : -1);
    };
    if (auto* database = qobject_cast<RP1200*>(window_))
      for (const TextPlace& place : database->paintedTexts()) painted(place.text, place.room);
    if (auto* judgement = qobject_cast<RP1600*>(window_))
      for (const TextPlace& place : judgement->paintedTexts()) painted(place.text, place.room);
    if (auto* comprehensive = qobject_cast<RP1700*>(window_))
      for (const RP1700::TableCell& cell : comprehensive->tableCells() + comprehensive->graphCells())
        painted(cell.text, cell.rect);
    return faults;
  }

 private:
  static bool insideList(const QWidget* w) {
    for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget())
      if (qobject_cast<const QAbstractItemView*>(up)) return true;
    return false;
  }
  static bool holdsNamedControls(const QWidget* w) {
    for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_"))) return true;
    return false;
  }

  // Each row and column the list shows, scrolled to in the list, then the list's place of it
  // brought whole into the window's view.
  QStringList unreachableInList(QAbstractItemView* list) {
    QStringList faults;
    const QAbstractItemModel* model = list->model();
    if (!model || model->rowCount() == 0 || model->columnCount() == 0) return faults;
    auto* table = qobject_cast<QTableView*>(list);
    const auto shownRow = [&](int r) { return !table || (!table->isRowHidden(r) && table->rowHeight(r) > 0); };
    const auto shownColumn = [&](int c) {
      return !table || (!table->isColumnHidden(c) && table->columnWidth(c) > 0);
    };
    int firstRow = 0, firstColumn = 0;
    while (firstRow < model->rowCount() && !shownRow(firstRow)) ++firstRow;
    while (firstColumn < model->columnCount() && !shownColumn(firstColumn)) ++firstColumn;
    if (firstRow == model->rowCount() || firstColumn == model->columnCount()) return faults;
    const auto reach = [&](int r, int c, const char* what, int which) {
      const QModelIndex index = model->index(r, c);
      QRect cell;
      // The cell scrolled into the list's view; where the list's own scrolling leaves part of
      // it out (a tree's item, indented, in a column a little wider than the list), the user
      // drags the list's scroll bars. Whether it then stands whole in the list and the window.
      const auto whole = [&] {
        list->scrollTo(index, QAbstractItemView::EnsureVisible);
        const QRect inList = list->viewport()->rect();
        // A cell wider or taller than the list shows is whole as far as the list shows it.
        const auto wantedOf = [&] {
          cell = list->visualRect(index);
          return cell.width() > inList.width() || cell.height() > inList.height() ? cell & inList : cell;
        };
        if (!inList.contains(wantedOf())) {
          ScrollToUncover(list->horizontalScrollBar(), cell.left(), cell.width(), inList.width());
          ScrollToUncover(list->verticalScrollBar(), cell.top(), cell.height(), inList.height());
        }
        const QRect wanted = wantedOf();
        return cell.isEmpty() || (inList.contains(wanted) && bringWhole(list->viewport(), wanted));
      };
      if (whole()) return;  // an empty cell: a column the list hides (a folder tree's size and date)
      // A list that has just grown (a folder tree reading its folders) shows the scroll bars
      // its new size needs once the events have run, before the user can look at it.
      QApplication::processEvents();
      if (!whole())
        faults << QStringLiteral("%1 %2 %3 of %4").arg(what).arg(which).arg(Describe(cell), list->objectName());
    };
    for (int r = firstRow; r < model->rowCount(); ++r)
      if (shownRow(r)) reach(r, firstColumn, "row", r);
    for (int c = firstColumn + 1; c < model->columnCount(); ++c)
      if (shownColumn(c)) reach(firstRow, c, "column", c);
    return faults;
  }

  QWidget* window_;
  QWidget* content_;
  QScrollBar* across_ = nullptr;
  QScrollBar* down_ = nullptr;
};

class FittingWindows : public RaceSelection {
 protected:
  void TearDown() override {
    forms::reset();
    autorun::setDayDownload(nullptr);
    resetAutoRun();
    SetDesktopPanels(QMargins());
    RaceSelection::TearDown();
  }
};

// The screen this test program was started with (BV_FIT_SCREEN_PANEL: the desktop's panel at
// its foot, pixels; BV_FIT_SCREEN_LARGE: a screen the windows are laid out for).
TEST_F(FittingWindows, OnTheScreenItWasStartedWith) {
  const QString panel = qEnvironmentVariable("BV_FIT_SCREEN_PANEL");
  if (panel.isEmpty()) GTEST_SKIP() << "started by EveryWindowStandsOnTheAreaAndScrollsOnScreensOfEverySize";
  const bool large = qEnvironmentVariableIsSet("BV_FIT_SCREEN_LARGE");
  const DesktopFrame frame(kOpenboxFrame);
  SetDesktopPanels(QMargins(0, 0, 0, panel.toInt()));
  // Three venues on the day: the runner's three, the results sheet's widest day.
  writeCp932Lines(home.file(QStringLiteral("Race.scH")), kCalendar + QStringList{QStringLiteral("20240526,09,2,8,")});
  RP1010& main = openVenue(dayLines());
  placeWindowTwips(&main, 0, 0, main.outerWidthTwips(), RP1010::kOuterHeightTwips);
  main.show();
  main.List1->setCurrentRow(0);
  main.List2->setCurrentRow(0);
  chooseRace(main, QStringLiteral("11R"));
  messages.clear();

  QList<Opening> openings = EveryWindowOpening();
  // Beside them: the options of the menu 設定.
  openings.append({"HzCom024", [](RP1010& m) {
                     HzCom024_Setup();
                     M_Settei_Click(m);
                   }});
  for (Opening& o : openings) {
    if (QLatin1String(o.window) == QLatin1String("RP4500"))
      o.open = [](RP1010& m) {
        writeCp932Lines(paths::dayFilePath(kDate), widestDeadHeatDay());
        Y_Keka_Click(m);
        writeCp932Lines(paths::dayFilePath(kDate), dayLines());
      };
    if (QLatin1String(o.window) == QLatin1String("RP7100")) o.open = [](RP1010& m) { chooseRunDayVenues(m, 3); };
  }
  int looked = 0;
  for (const Opening& o : openings) {
    main.show();
    o.open(main);
    QApplication::processEvents();
    QWidget* window = forms::loaded(QString::fromLatin1(o.window));
    if (!window || !window->isVisible()) {
      ADD_FAILURE() << o.window << " not shown";
      continue;
    }
    const QRect placed = window->geometry();
    for (const auto& s : kStandings) {
      SCOPED_TRACE(std::string(o.window) + " " + s.name);
      Stand(window, s.standing, placed);
      const QRect area = ScreenAreaOf(window);
      EXPECT_TRUE(area.contains(OuterRect(window)))
          << "frame at " << Describe(OuterRect(window)).toStdString() << " off the area " << Describe(area).toStdString();
      WindowLook look(window);
      if (large && AsLaidOut(s.standing)) {
        EXPECT_FALSE(look.scrolls());
        EXPECT_TRUE(ScrollOffset(window).isNull());
      }
      const QStringList faults = look.unreachable();
      EXPECT_TRUE(faults.isEmpty()) << faults.size() << " not brought whole:\n"
                                    << faults.mid(0, 20).join(QLatin1Char('\n')).toStdString();
      ++looked;
    }
    Stand(window, Standing::Placed, placed);
  }
  // Where a window scrolls down, a turn of the wheel over it that no control takes scrolls it.
  if (auto* database = forms::loaded(QStringLiteral("RP1200")); database && !large) {
    Stand(database, Standing::Shorter300, database->geometry());
    WindowLook look(database);
    ASSERT_TRUE(look.scrolls());
    const QPoint before = ScrollOffset(database);
    QWheelEvent turn(QPointF(5, 5), database->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(database, &turn);
    EXPECT_GT(ScrollOffset(database).y(), before.y());
  }
  const QSize screen = main.screen()->size();
  std::printf("screen %dx%d panel %s: %d looks\n", screen.width(), screen.height(), qPrintable(panel), looked);
}

// Laptops' screens, one with a desktop's panel at its foot, and the screen the windows are laid
// out for.
TEST_F(FittingWindows, EveryWindowStandsOnTheAreaAndScrollsOnScreensOfEverySize) {
  const struct {
    int width, height, panel;
  } screens[] = {{1024, 768, 0}, {1280, 800, 0}, {1366, 768, 0}, {1366, 768, 32}, {1600, 1000, 0}};
  const QTemporaryDir configs;
  for (const auto& s : screens) {
    SCOPED_TRACE(QStringLiteral("%1x%2 panel %3").arg(s.width).arg(s.height).arg(s.panel).toStdString());
    const QString config = configs.filePath(QStringLiteral("screen-%1-%2.json").arg(s.width).arg(s.panel));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                   .arg(s.width)
                   .arg(s.height)
                   .toUtf8());
    file.close();
    QList<std::pair<const char*, QString>> environment = {
        {"QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=") + config},
        {"BV_FIT_SCREEN_PANEL", QString::number(s.panel)}};
    if (s.width >= 1600) environment.append({"BV_FIT_SCREEN_LARGE", QStringLiteral("1")});
    const auto child = StartTestChild(QStringLiteral("FittingWindows.OnTheScreenItWasStartedWith"), environment);
    ServeUntilEnded({child.get()});
    const QString said = QString::fromUtf8(child->readAllStandardOutput());
    EXPECT_EQ(child->exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("screen %1x%2 panel %3:").arg(s.width).arg(s.height).arg(s.panel)))
        << said.toStdString();
  }
}

}  // namespace
