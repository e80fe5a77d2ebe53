#pragma once
// The driver of a random-input run: one action of a user on the program's own windows at
// each turn of the event loop, drawn from the run's generator: a click on a button, picture
// button or list row, a tab, a menu item, a text typed into a box, a choice in a combo box,
// a key, a drag (or a click) from a label or list row, or a window closed by its close box.
// Now and then an action begins the errand of a user who means to buy trios on a race of
// the day (trio_errand.h), whose steps then come among the random actions.
// The pointer and the close box come to the window as the window system gives them
// (user_events.h). Actions come at every turn of any loop that lets events
// through, also while work started by an earlier action runs (up to a depth of nested
// actions, at most one each 10 ms; the deeper, the fewer), as a user's clicks do. Only a
// modal window takes actions while one is open. Every action is logged with its number and
// depth.
//
// A run ends when its actions are done or its time is up (the driver then winds down:
// it answers boxes with their last button, closes modal windows and waits for the work
// under way to end, the runner stopped), when the program ends through its own end, or
// when a check fails:
// no window of the program shown for two seconds, or work that does not end within two
// minutes of the wind-down.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <random>

#include "random_input/action_log.h"
#include "random_input/event_watchdog.h"
#include "random_input/random_answers.h"
#include "random_input/trio_errand.h"

namespace bv::test {

enum class DriveEnd { Done, ProgramEnded, Failed };

// What the driver does beyond the suite's run.
struct DriverOptions {
  // Windows are closed by their close box also while work runs (an earlier action's, or
  // the runner's); otherwise only between pieces of work.
  bool closeDuringWork = false;
};

class WindowDriver : public QObject {
 public:
  WindowDriver(std::mt19937_64& generator, ActionLog& log, RandomAnswers& answers, EventWatchdog& watchdog,
               DriverOptions options = {});
  // Drives until `actions` actions in all are done or `seconds` of this call have passed.
  DriveEnd drive(int actions, int seconds);
  int actionsDone() const { return done_; }
  const QString& failure() const { return failure_; }

 private:
  enum class Kind { Button, Row, Box, Choice, Tab, Menu, Key, Close, Drag };
  void tick();
  void windDown();
  void fail(const QString& why);
  void act();
  static bool endsProgramOrRun(QWidget* window, QWidget* target, Kind kind);
  bool windowShown();
  bool takeErrandStep();
  void closePopups();
  void clickButton(QWidget* window, QWidget* button);
  void clickRow(QWidget* window, QWidget* view);
  void typeInto(QWidget* window, QWidget* box);
  void choose(QWidget* window, QWidget* combo);
  void clickTab(QWidget* window, QWidget* tabs);
  void chooseMenuItem(QWidget* window, QWidget* bar);
  void pressKey(QWidget* window);
  void closeWindow(QWidget* window);
  void drag(QWidget* window, QWidget* source);
  int pick(int lo, int hi);
  bool keepsTheEnd();
  void logAction(QWidget* window, const QString& what);

  std::mt19937_64& generator_;
  ActionLog& log_;
  RandomAnswers& answers_;
  EventWatchdog& watchdog_;
  DriverOptions options_;
  TrioErrand errand_;
  QTimer next_;
  QEventLoop* loop_ = nullptr;
  QElapsedTimer clock_;
  qint64 endMs_ = 0;
  qint64 windDownEndMs_ = -1;
  qint64 noWindowSinceMs_ = -1;
  qint64 lastActionMs_ = 0;
  int limit_ = 0;
  int done_ = 0;
  int depth_ = 0;
  bool quitting_ = false;
  bool programEnded_ = false;
  QString failure_;
};

}  // namespace bv::test
