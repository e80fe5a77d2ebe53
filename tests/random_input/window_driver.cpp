#include "random_input/window_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "autorun/auto_runner_controls.h"
#include "autorun/autorun_session.h"
#include "kit/gui/picture_button.h"
#include "platform/work_scope.h"
#include "random_input/input_texts.h"
#include "random_input/trio_errand.h"
#include "random_input/user_events.h"

namespace bv::test {

namespace {

constexpr int kMaxDepth = 6;           // actions nested in the work of earlier actions
constexpr qint64 kNoWindowMs = 2000;   // the longest the program may show no window
constexpr qint64 kWindDownMs = 120000; // the longest the work under way may take to end
constexpr qint64 kNestedPauseMs = 10;   // the least time between actions while work runs
constexpr int kErrandOdds = 40;         // one idle top-level action in this many begins an errand

QString nameOf(const QWidget* w) {
  const QString cls = QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
  if (w->objectName().isEmpty() || w->objectName() == cls) return cls;
  return cls + QLatin1Char(':') + w->objectName();
}

QString shortText(QString text) {
  text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.size() > 40 ? text.left(40) + QStringLiteral("…") : text;
}

// The program's windows a user sees, in an order that does not depend on the run.
QList<QWidget*> shownWindows() {
  QList<QWidget*> out;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) out << w;
  }
  std::sort(out.begin(), out.end(), [](const QWidget* a, const QWidget* b) {
    return std::make_pair(nameOf(a), a->windowTitle()) < std::make_pair(nameOf(b), b->windowTitle());
  });
  return out;
}

bool isTextBox(QWidget* w) {
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    QWidget* p = line->parentWidget();
    return !line->isReadOnly() && !qobject_cast<QComboBox*>(p) && !qobject_cast<QAbstractSpinBox*>(p);
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->isEditable();
  if (auto* text = qobject_cast<QTextEdit*>(w)) return !text->isReadOnly();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return !plain->isReadOnly();
  return qobject_cast<QAbstractSpinBox*>(w) != nullptr;
}

QString textOf(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->text();
  return QString();
}

bool isButton(QWidget* w) { return qobject_cast<QAbstractButton*>(w) || qobject_cast<PictureButton*>(w); }

// The window's buttons that buy (購入; not the runner set-up's check boxes of that name),
// shown and enabled.
QList<QWidget*> buyButtonsOf(QWidget* window) {
  QList<QWidget*> out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const bool push = qobject_cast<PictureButton*>(w) || qobject_cast<QPushButton*>(w);
    if (push && w->window() == window && w->isVisible() && w->isEnabled() && textOf(w) == QStringLiteral("購入"))
      out << w;
  }
  return out;
}

// The actions that end the program: its EXIT picture, its menu item 終了, the main window
// closed.
bool isEndItem(const QString& text) { return text == QLatin1String("EXIT") || text == QStringLiteral("終了"); }

// The runner's buttons that stop or end the automatic run.
bool isRunEnd(const QString& text) {
  return text == QStringLiteral("自動実行を停止する") || text == QStringLiteral("自動実行を終了する");
}

}  // namespace

bool WindowDriver::endsProgramOrRun(QWidget* window, QWidget* target, Kind kind) {
  if (kind == Kind::Close)
    return qobject_cast<QMainWindow*>(window) != nullptr || window->objectName() == QLatin1String("RP7200");
  return kind == Kind::Button && (isEndItem(textOf(target)) || isRunEnd(textOf(target)));
}

WindowDriver::WindowDriver(std::mt19937_64& generator, ActionLog& log, RandomAnswers& answers,
                           EventWatchdog& watchdog, DriverOptions options)
    : generator_(generator), log_(log), answers_(answers), watchdog_(watchdog), options_(options),
      errand_(generator) {
  next_.setSingleShot(true);
  next_.setInterval(0);
  connect(&next_, &QTimer::timeout, this, [this] { tick(); });
  answers_.setOnBox([this] { watchdog_.beat(); });
}

int WindowDriver::pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(generator_); }

// One in sixteen actions that end the program or the automatic run is taken as drawn (the
// others are drawn again), so that a run gets far from the start: to a race analysed, a
// planner filled, a purchase, the runner's races analysed and bought.
bool WindowDriver::keepsTheEnd() { return pick(0, 15) == 0; }

DriveEnd WindowDriver::drive(int actions, int seconds) {
  limit_ = actions;
  quitting_ = false;
  programEnded_ = false;
  windDownEndMs_ = -1;
  noWindowSinceMs_ = -1;
  answers_.setWindingDown(false);
  clock_.start();
  endMs_ = qint64(seconds) * 1000;
  QEventLoop loop;
  loop_ = &loop;
  next_.start();
  const int code = loop.exec();
  next_.stop();
  loop_ = nullptr;
  if (!failure_.isEmpty()) return DriveEnd::Failed;
  if (programEnded_ || code != 1) {
    log_.line(QStringLiteral("the program ended through its own end after action %1").arg(done_));
    return DriveEnd::ProgramEnded;
  }
  return DriveEnd::Done;
}

void WindowDriver::fail(const QString& why) {
  if (!failure_.isEmpty()) return;
  failure_ = why;
  log_.line(QStringLiteral("FAILED: ") + why);
  answers_.setWindingDown(true);
  windDownEndMs_ = clock_.elapsed() + kWindDownMs;
}

void WindowDriver::tick() {
  watchdog_.beat();
  if (programEnded_) return;
  if (!quitting_ && !loop_->isRunning()) {  // QCoreApplication::exit: the program's own end
    programEnded_ = true;
    return;
  }
  next_.start();
  closePopups();
  if (quitting_) {  // work of the program's own timers may still run: no modal window waits
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    return;
  }
  if (!windowShown() && failure_.isEmpty()) {
    const qint64 now = clock_.elapsed();
    if (noWindowSinceMs_ < 0) noWindowSinceMs_ = now;
    else if (now - noWindowSinceMs_ >= kNoWindowMs)
      fail(QStringLiteral("no window of the program shown for %1 ms after action %2").arg(now - noWindowSinceMs_).arg(done_));
  } else {
    noWindowSinceMs_ = -1;
  }
  if (windDownEndMs_ < 0 && (done_ >= limit_ || clock_.elapsed() >= endMs_)) {
    log_.line(QStringLiteral("winding down after action %1 (%2 ms)").arg(done_).arg(clock_.elapsed()));
    answers_.setWindingDown(true);
    windDownEndMs_ = clock_.elapsed() + kWindDownMs;
  }
  if (windDownEndMs_ >= 0) {
    windDown();
    return;
  }
  if (depth_ >= kMaxDepth) return;
  // While work runs the user acts now and then, not at every turn of its loop.
  if (depth_ > 0 && (clock_.elapsed() - lastActionMs_ < kNestedPauseMs || pick(0, depth_) != 0)) return;
  lastActionMs_ = clock_.elapsed();
  if (!windowShown()) return;  // nothing to act on (the check above fails the run)
  ++depth_;
  ++done_;
  act();
  --depth_;
}

void WindowDriver::windDown() {
  if (autoRun().runner.anyTimerOn()) {  // the runner's 自動実行を停止する: no tick starts more work
    log_.line(QStringLiteral("  wind-down: stop the runner"));
    RunnerCommand1Click(1);
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    log_.line(QStringLiteral("  wind-down: close %1").arg(nameOf(modal)));
    modal->close();
    return;
  }
  if (depth_ == 0) {
    quitting_ = true;
    loop_->exit(1);
    return;
  }
  if (clock_.elapsed() > windDownEndMs_) {
    ActionLog::toStandardError(QStringLiteral("random input: FAILED: the work under way did not end within %1 s "
                                              "after the run's last action %2; log %3\n%4")
                                   .arg(kWindDownMs / 1000).arg(done_).arg(log_.path(), log_.tail(30)));
    std::abort();
  }
}

bool WindowDriver::windowShown() { return !shownWindows().isEmpty(); }

void WindowDriver::closePopups() {
  for (int i = 0; i < 5; ++i) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return;
    popup->close();
  }
}

void WindowDriver::logAction(QWidget* window, const QString& what) {
  log_.line(QStringLiteral("#%1 d%2 %3ms %4 %5")
                .arg(done_).arg(depth_ - 1).arg(clock_.elapsed()).arg(nameOf(window), what));
}

// A step of the trio errand as this action, when one runs (or begins now) and the draw
// gives it the turn (a random action comes between its steps now and then). Like a user
// who means to buy, the errand waits for the program to be idle: only an action at the top
// while no work runs takes its steps.
bool WindowDriver::takeErrandStep() {
  if (depth_ != 1 || work::running()) return false;
  if (!errand_.running()) {
    if (pick(0, kErrandOdds - 1) != 0) return false;
    errand_.begin();
    log_.line(QStringLiteral("  a trio errand begins"));
  }
  if (pick(0, 3) == 0) return false;
  ErrandStep step;
  switch (errand_.next(step)) {
    case TrioErrand::Next::Wait: return false;
    case TrioErrand::Next::GiveUp:
      log_.line(QStringLiteral("  the trio errand is given up: %1").arg(step.what));
      return false;
    case TrioErrand::Next::Step: break;
  }
  logAction(step.window, QStringLiteral("trio errand: %1 (%2)").arg(step.what, nameOf(step.target)));
  TakeErrandStep(step);
  return true;
}

void WindowDriver::act() {
  if (takeErrandStep()) return;
  QList<QWidget*> windows;
  if (QWidget* modal = QApplication::activeModalWidget()) windows << modal;
  else windows = shownWindows();  // not empty: looked at before
  // A window that can buy (a planner, the trio window's purchase tab) is drawn more often.
  if (windows.size() > 1 && pick(0, 3) == 0) {
    QList<QWidget*> buying;
    for (QWidget* w : windows)
      if (!buyButtonsOf(w).isEmpty()) buying << w;
    if (!buying.isEmpty()) windows = buying;
  }
  QWidget* window = windows[pick(0, int(windows.size()) - 1)];
  std::array<QList<QWidget*>, 9> found;
  const QList<QWidget*> buyButtons = buyButtonsOf(window);
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisible() || !w->isEnabled()) continue;
    if (isButton(w)) {
      found[int(Kind::Button)] << w;
    } else if (qobject_cast<QAbstractItemView*>(w)) {
      found[int(Kind::Row)] << w;
      found[int(Kind::Drag)] << w;
    } else if (qobject_cast<QTabBar*>(w)) {
      found[int(Kind::Tab)] << w;
    } else if (qobject_cast<QMenuBar*>(w)) {
      found[int(Kind::Menu)] << w;
    } else if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
      found[int(Kind::Drag)] << w;  // a planner's candidate or account line, among others
    }
    if (isTextBox(w)) found[int(Kind::Box)] << w;
    if (qobject_cast<QComboBox*>(w)) found[int(Kind::Choice)] << w;
  }
  found[int(Kind::Key)] << window;
  // The close box, while work runs only when the run says so.
  if (!work::running() || options_.closeDuringWork) found[int(Kind::Close)] << window;
  // How often each kind is chosen, when the window has one; the main window is closed
  // seldom (that ends the program).
  const std::array<int, 9> weights = {30, 24, 14, 8, 4, 10, 6, 3, 8};
  int total = 0;
  for (size_t k = 0; k < found.size(); ++k)
    if (!found[k].isEmpty()) total += weights[k];
  size_t kind = 0;
  QWidget* target = nullptr;
  const auto draw = [&] {
    int left = pick(0, total - 1);
    for (kind = 0; kind < found.size(); ++kind) {
      if (found[kind].isEmpty()) continue;
      if (left < weights[kind]) break;
      left -= weights[kind];
    }
    target = found[kind][pick(0, int(found[kind].size()) - 1)];
  };
  draw();
  // The end of the program or of the automatic run is drawn seldom, so that a run gets far
  // from the start.
  for (int redraw = 0; redraw < 3 && endsProgramOrRun(window, target, static_cast<Kind>(kind)) && !keepsTheEnd(); ++redraw)
    draw();
  // A window's 購入 is taken more often than its other buttons, so that runs buy.
  if (static_cast<Kind>(kind) == Kind::Button && !buyButtons.isEmpty() && pick(0, 2) == 0)
    target = buyButtons[pick(0, int(buyButtons.size()) - 1)];
  switch (static_cast<Kind>(kind)) {
    case Kind::Button: clickButton(window, target); break;
    case Kind::Row: clickRow(window, target); break;
    case Kind::Box: typeInto(window, target); break;
    case Kind::Choice: choose(window, target); break;
    case Kind::Tab: clickTab(window, target); break;
    case Kind::Menu: chooseMenuItem(window, target); break;
    case Kind::Key: pressKey(window); break;
    case Kind::Close: closeWindow(window); break;
    case Kind::Drag: drag(window, target); break;
  }
}

void WindowDriver::clickButton(QWidget* window, QWidget* button) {
  logAction(window, QStringLiteral("click %1 \"%2\"").arg(nameOf(button), shortText(textOf(button))));
  Click(button);
}

void WindowDriver::clickRow(QWidget* window, QWidget* viewWidget) {
  auto* view = static_cast<QAbstractItemView*>(viewWidget);
  QAbstractItemModel* model = view->model();
  const bool twice = pick(0, 5) == 0;
  const QString how = twice ? QStringLiteral("double-click") : QStringLiteral("click");
  const int rows = model ? model->rowCount(view->rootIndex()) : 0;
  if (rows == 0) {
    logAction(window, QStringLiteral("%1 %2 (no rows)").arg(how, nameOf(view)));
    ClickAt(view->viewport(), view->viewport()->rect().center(), twice);
    return;
  }
  const int row = pick(0, rows - 1);
  const int columns = std::max(1, model->columnCount(view->rootIndex()));
  const int column = pick(0, 1) == 0 ? pick(0, columns - 1) : 0;  // an odds cell as often as a row's title
  const QModelIndex index = model->index(row, column, view->rootIndex());
  view->scrollTo(index);
  const QRect rect = view->visualRect(index);
  logAction(window, QStringLiteral("%1 %2 row %3 column %4 \"%5\"")
                        .arg(how, nameOf(view)).arg(row).arg(column).arg(shortText(index.data().toString())));
  ClickAt(view->viewport(), rect.isEmpty() ? view->viewport()->rect().center() : rect.center(), twice);
}

void WindowDriver::typeInto(QWidget* window, QWidget* boxWidget) {
  QPointer<QWidget> box(boxWidget);
  const bool clear = pick(0, 3) != 0;
  const bool byInputMethod = pick(0, 3) == 0;
  const bool enter = pick(0, 2) == 0;
  const QString text = RandomInputText(generator_);
  logAction(window, QStringLiteral("type into %1 \"%2\": %3\"%4\"%5%6")
                        .arg(nameOf(box), shortText(textOf(box)), clear ? QStringLiteral("cleared, ") : QString(), text,
                             byInputMethod ? QStringLiteral(" by the input method") : QString(),
                             enter ? QStringLiteral(", Enter") : QString()));
  Click(box);
  if (box && clear) {
    PressKey(box, Qt::Key_A, Qt::ControlModifier);
    if (box) PressKey(box, Qt::Key_Backspace);
  }
  if (box) {
    if (byInputMethod) CommitText(box, text);
    else TypeKeys(box, text);
  }
  if (box && enter) PressKey(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

void WindowDriver::choose(QWidget* window, QWidget* comboWidget) {
  auto* combo = static_cast<QComboBox*>(comboWidget);
  static const std::array<std::pair<int, const char*>, 6> keys = {
      {{Qt::Key_Down, "Down"}, {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_Home, "Home"},
       {Qt::Key_End, "End"}, {Qt::Key_PageDown, "PageDown"}}};
  const auto& key = keys[static_cast<size_t>(pick(0, int(keys.size()) - 1))];
  logAction(window, QStringLiteral("choose in %1 \"%2\" by %3")
                        .arg(nameOf(combo), shortText(combo->currentText()), QLatin1String(key.second)));
  PressKey(combo, key.first);
}

void WindowDriver::clickTab(QWidget* window, QWidget* tabsWidget) {
  auto* tabs = static_cast<QTabBar*>(tabsWidget);
  if (tabs->count() == 0) return;
  const int i = pick(0, tabs->count() - 1);
  logAction(window, QStringLiteral("tab %1 \"%2\"").arg(nameOf(tabs), tabs->tabText(i)));
  ClickAt(tabs, tabs->tabRect(i).center());
}

void WindowDriver::chooseMenuItem(QWidget* window, QWidget* barWidget) {
  auto* bar = static_cast<QMenuBar*>(barWidget);
  QList<QAction*> titles;
  for (QAction* a : bar->actions())
    if (a->isVisible() && !a->isSeparator() && !bar->actionGeometry(a).isEmpty()) titles << a;
  if (titles.isEmpty()) return;
  QAction* title = titles[pick(0, int(titles.size()) - 1)];
  QPointer<QMenu> menu(title->menu());
  if (!menu) {
    logAction(window, QStringLiteral("menu \"%1\"").arg(title->text()));
    ClickAt(bar, bar->actionGeometry(title).center());
    return;
  }
  // The item is drawn before the menu opens, so that the draws do not hang on whether it opened.
  QList<QAction*> items;
  for (QAction* a : menu->actions())
    if (a->isVisible() && !a->isSeparator()) items << a;
  if (items.isEmpty()) return;
  QPointer<QAction> item(items[pick(0, int(items.size()) - 1)]);
  for (int redraw = 0; redraw < 3 && isEndItem(item->text()) && !keepsTheEnd(); ++redraw)
    item = items[pick(0, int(items.size()) - 1)];
  logAction(window, QStringLiteral("menu \"%1\" > \"%2\"").arg(title->text(), item->text()));
  ClickAt(bar, bar->actionGeometry(title).center());
  if (!menu || !item || !menu->isVisible()) {
    log_.line(QStringLiteral("  the menu did not open"));
    return;
  }
  const QRect at = menu->actionGeometry(item);
  ClickAt(menu, at.center());
  if (menu && menu->isVisible()) menu->close();
}

void WindowDriver::pressKey(QWidget* window) {
  static const std::array<std::pair<int, const char*>, 10> keys = {
      {{Qt::Key_Return, "Enter"}, {Qt::Key_Escape, "Escape"}, {Qt::Key_Tab, "Tab"}, {Qt::Key_Space, "Space"},
       {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_Delete, "Delete"}, {Qt::Key_Backspace, "Backspace"},
       {Qt::Key_F5, "F5"}, {Qt::Key_PageDown, "PageDown"}}};
  const auto& key = keys[static_cast<size_t>(pick(0, int(keys.size()) - 1))];
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  logAction(window, QStringLiteral("key %1 on %2").arg(QLatin1String(key.second), nameOf(target)));
  const QString text = key.first == Qt::Key_Return ? QStringLiteral("\r")
                       : key.first == Qt::Key_Space ? QStringLiteral(" ")
                       : key.first == Qt::Key_Escape ? QString(QChar(0x1b))
                       : key.first == Qt::Key_Tab ? QStringLiteral("\t")
                                                  : QString();
  PressKey(target, key.first, Qt::NoModifier, text);
}

void WindowDriver::closeWindow(QWidget* window) {
  logAction(window, QStringLiteral("close the window \"%1\" by its close box").arg(shortText(window->windowTitle())));
  if (!CloseByItsBox(window)) log_.line(QStringLiteral("  the window stayed"));
}

// A press on a label (a planner's candidate or account line, which drag) or a list's row,
// the pointer moved to another place of the window and released there; a third of the
// drags end where they began, a click.
void WindowDriver::drag(QWidget* window, QWidget* source) {
  const auto placeIn = [this](QWidget* w, QWidget*& at) {
    at = w;
    auto* view = qobject_cast<QAbstractItemView*>(w);
    if (!view || !view->model()) return w->rect().center();
    at = view->viewport();
    const int rows = view->model()->rowCount(view->rootIndex());
    if (rows == 0) return at->rect().center();
    const QModelIndex index = view->model()->index(pick(0, rows - 1), 0, view->rootIndex());
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    return rect.isEmpty() ? at->rect().center() : rect.center();
  };
  QWidget* from = nullptr;
  const QPoint fromAt = placeIn(source, from);
  QWidget* target = source;
  if (pick(0, 2) != 0) {
    QList<QWidget*> places;
    for (QWidget* w : window->findChildren<QWidget*>())
      if (w->window() == window && w->isVisible() && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractItemView*>(w)))
        places << w;
    if (!places.isEmpty()) target = places[pick(0, int(places.size()) - 1)];
  }
  QWidget* to = nullptr;
  const QPoint toAt = target == source ? fromAt : placeIn(target, to);
  if (target == source) to = from;
  logAction(window, QStringLiteral("drag %1 \"%2\" to %3 \"%4\"")
                        .arg(nameOf(source), shortText(textOf(source)), nameOf(target), shortText(textOf(target))));
  DragTo(from, fromAt, to, toAt);
}

}  // namespace bv::test
