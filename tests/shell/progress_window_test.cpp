// The download window as the progress display.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

#include "intake/gui/download_window.h"
#include "kit/gui/window_topmost.h"
#include "shell_window_fixture.h"

using namespace bv;

namespace {
class ProgressWindow : public test::ShellWindows {
 protected:
  // Null when no RP9000 form is loaded, hence the ASSERT_TRUE checks after the first progress
  // call.
  RP9000* window() { return qobject_cast<RP9000*>(forms::loaded(QStringLiteral("RP9000"))); }
  // Lets a frame of the window pass: a step within a frame is shown when it ends.
  static void waitFrame() {
    // 20 ms is more than one 16 ms frame, so processing events afterwards shows any step held back
    // within the frame.
    QThread::msleep(20);
    QCoreApplication::processEvents();
  }
};
}  // namespace

TEST_F(ProgressWindow, ShowsTheStepsTextsAndPutsItselfAway) {
  ShowProgress(30, QString(), QStringLiteral("ＪＲＡ－Ｖａｎよりデータを取得中です。\r\n通信中"), -1, -1);
  RP9000* w = window();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->Label1->isHidden());
  EXPECT_TRUE(w->Label2->text().startsWith(QStringLiteral("ＪＲＡ－Ｖａｎ")));
  EXPECT_EQ(w->ProgressBar->value(), 30);
  // Top 1500 and left 3000 twips are expected at x 200, y 100, that is 15 twips to a pixel.
  ShowProgress(200, QStringLiteral("5/12"), QString(), 1500, 3000);
  waitFrame();
  EXPECT_EQ(w->ProgressBar->maximum(), 200);
  EXPECT_EQ(w->Label1->text(), QStringLiteral("5/12"));
  EXPECT_FALSE(w->Label1->isHidden());
  EXPECT_EQ(w->pos(), QPoint(200, 100));
  // Set on top by hand so that putting the window away is seen to clear it.
  SetWindowTopmost(w);
  ShowProgress(0, QString(), QString(), -1, -1);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(IsWindowTopmost(w));
  EXPECT_EQ(w->ProgressBar->maximum(), 100);
  EXPECT_EQ(w->ProgressBar->value(), 0);
}

TEST_F(ProgressWindow, PuttingItAwayRestoresTheMainWindowOnTopOnlyWhenSwitchedOn) {
  RP1010& main = MainWindow();
  main.show();
  ShowProgress(10, QString(), QString(), -1, -1);
  ShowProgress(0, QString(), QString(), -1, -1);
  EXPECT_FALSE(IsWindowTopmost(&main));
  SetKeepOnTop(main, true);
  ClearWindowTopmost(&main);  // as a dialog of the download may have done
  ShowProgress(10, QString(), QString(), -1, -1);
  // -1 puts the window away just as 0 does; with keep-on-top switched on, the main window is put
  // back on top.
  ShowProgress(-1, QString(), QString(), -1, -1);
  EXPECT_TRUE(IsWindowTopmost(&main));
}

namespace {
// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  // Returns false so every paint still reaches the bar; the filter only counts.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};
}  // namespace

TEST_F(ProgressWindow, ChangesAtMostOncePerFrameAndEndsOnTheLastStep) {
  ShowProgress(1000, QStringLiteral("東京11R"), QString(), -1, -1);
  ShowProgress(1, QStringLiteral("東京11R"), QStringLiteral("(0回目)"), -1, -1);
  RP9000* w = window();
  ASSERT_TRUE(w);
  PaintCounter counter;
  w->ProgressBar->installEventFilter(&counter);
  QElapsedTimer clock;
  clock.start();
  for (int n = 1; n <= 200; ++n)
    ShowProgress(1, QStringLiteral("東京11R"), QStringLiteral("(%1回目)").arg(n), -1, -1);
  const qint64 took = clock.elapsed();
  // At most one paint per 16 ms frame that passed, plus two for the frames the loop starts and
  // ends in; e.g. 100 ms allows 6 + 2 = 8.
  EXPECT_LE(counter.paints, took / 16 + 2) << "200 steps in " << took << " ms";
  waitFrame();
  // 1 from the first step plus 200 steps of 1 gives 201, seen only after a frame has passed.
  EXPECT_EQ(w->ProgressBar->value(), 201);
  EXPECT_EQ(w->Label2->text(), QStringLiteral("(200回目)"));
  ShowProgress(1, QString(), QStringLiteral("(201回目)"), -1, -1);
  ShowProgress(0, QString(), QString(), -1, -1);  // put away within the frame
  // The step to 201 is still held back when the window is put away, and it is dropped: the value
  // is 0 and the second label is empty.
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->ProgressBar->value(), 0);
  EXPECT_TRUE(w->Label2->text().isEmpty());
}
