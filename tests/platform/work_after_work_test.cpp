// What waits for the work in flight (a window's close, a timer's step, the program's end)
// runs once the outermost work has ended, one task at a time in the order asked, never
// inside another task, and nothing runs once the program's end has been carried out.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/step_after_work.h"
#include "platform/work_scope.h"

using namespace bv;

namespace {

// A message box that the user answers a little later: its loop lets events through.
void boxAnsweredLater() {
  QEventLoop box;
  QTimer::singleShot(30, &box, &QEventLoop::quit);
  box.exec();
}

// Turns the event loop until `done` or two seconds have passed.
template <typename Done>
void turnUntil(Done done) {
  const QDeadlineTimer deadline(2000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

TEST(WorkAfterWork, ATaskThatOpensWorkAndThenABoxLetsTheNextWaitUntilItHasReturned) {
  QStringList seen;
  {
    const WorkScope download;
    work::afterWork([&] {
      seen << QStringLiteral("first begins");
      { const WorkScope own; }  // work of its own, which ends before its box
      boxAnsweredLater();
      seen << QStringLiteral("first ends");
    });
    work::afterWork([&] { seen << QStringLiteral("second"); });
    EXPECT_TRUE(seen.isEmpty());
  }
  turnUntil([&] { return seen.size() == 3; });
  EXPECT_EQ(seen, (QStringList{"first begins", "first ends", "second"}));
  EXPECT_EQ(work::waitingAfterWork(), 0);
}

// Without work running a task runs at once; one asked for inside it runs after it.
TEST(WorkAfterWork, ATaskAskedInsideATaskRunsAfterIt) {
  QStringList seen;
  work::afterWork([&] {
    seen << QStringLiteral("a begins");
    work::afterWork([&] { seen << QStringLiteral("b"); });
    seen << QStringLiteral("a ends");
  });
  EXPECT_EQ(seen, (QStringList{"a begins", "a ends", "b"}));
}

// The program's end carried out by a waiting task: the tasks behind it never run, nor any
// asked for later; a new start of the program runs them again.
TEST(WorkAfterWork, NothingRunsOnceTheEndHasBeenCarriedOut) {
  QStringList seen;
  StepAfterWork tick;
  {
    const WorkScope download;
    work::afterWork([&] {
      seen << QStringLiteral("end");
      work::programEnded();
    });
    tick.run([&] { seen << QStringLiteral("step"); });
  }
  turnUntil([&] { return !seen.isEmpty(); });
  QCoreApplication::processEvents();
  tick.run([&] { seen << QStringLiteral("later step"); });
  work::afterWork([&] { seen << QStringLiteral("later task"); });
  EXPECT_EQ(seen, QStringList{"end"});
  EXPECT_EQ(work::waitingAfterWork(), 0);

  work::startAfterEnd();
  tick.run([&] { seen << QStringLiteral("step after a new start"); });  // not left waiting for ever
  EXPECT_EQ(seen, (QStringList{"end", "step after a new start"}));
}

// Once the end has been asked for during work, a step that would start work does not run,
// whether it was asked for before the end or after it; what starts no work (a window's
// close, the telling of an activation) runs in its turn, and the end after it.
TEST(WorkAfterWork, OnceTheEndIsAskedOnlyWhatStartsNoWorkRuns) {
  QStringList seen;
  StepAfterWork before;
  StepAfterWork after;
  StepAfterWork telling(OnceEndAsked::Runs);
  {
    const WorkScope download;
    before.run([&] { seen << QStringLiteral("step asked before"); });
    work::afterWork([&] { seen << QStringLiteral("close"); });
    telling.run([&] { seen << QStringLiteral("activation told"); });
    work::askEnd();
    work::afterWork([&] {
      seen << QStringLiteral("end");
      work::programEnded();
    });
    after.run([&] { seen << QStringLiteral("step asked after"); });
  }
  turnUntil([&] { return seen.contains(QStringLiteral("end")); });
  QCoreApplication::processEvents();
  EXPECT_EQ(seen, (QStringList{"close", "activation told", "end"}));
  EXPECT_FALSE(work::endAsked());
  work::startAfterEnd();
}

// However many ticks come during the work, one step runs after it, in its turn.
TEST(WorkAfterWork, TicksDuringWorkRunOneStepInTheirTurn) {
  QStringList seen;
  StepAfterWork tick;
  {
    const WorkScope download;
    tick.run([&] { seen << QStringLiteral("step"); });
    work::afterWork([&] { seen << QStringLiteral("close"); });
    tick.run([&] { seen << QStringLiteral("second step"); });
    EXPECT_TRUE(tick.waiting());
  }
  // A tick that comes before the event loop has turned runs what waits, in order.
  tick.run([&] { seen << QStringLiteral("third step"); });
  EXPECT_EQ(seen, (QStringList{"step", "close"}));
  EXPECT_FALSE(tick.waiting());
  QCoreApplication::processEvents();
  EXPECT_EQ(seen, (QStringList{"step", "close"}));
}

// What waits for the dialogs (the program's end) does not run in a box's own event loop: it
// runs from the event loop once the last box is answered, in its turn after the work, and a
// further box opened first holds it again; a timer's step still runs inside a box.
TEST(WorkAfterWork, WhatWaitsForTheDialogsRunsOnceTheLastBoxIsAnswered) {
  QStringList seen;
  {
    const DialogOpen outer;
    EXPECT_TRUE(work::dialogOpen());
    work::afterDialogs([&] { seen << QStringLiteral("end"); });
    {
      const DialogOpen inner;
      work::afterWork([&] { seen << QStringLiteral("step"); });  // runs at once: no work runs
      QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();  // the outer box's loop: the end still waits
    EXPECT_EQ(seen, QStringList{QStringLiteral("step")});
  }
  EXPECT_FALSE(work::dialogOpen());
  {
    const WorkScope pause;  // work after the box: the end waits for it too
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, QStringList{QStringLiteral("step")});
  }
  turnUntil([&] { return seen.size() == 2; });
  EXPECT_EQ(seen, (QStringList{"step", "end"}));
}

// A new step may begin until the program's end is asked for, and never after it is carried
// out; a new start of the program begins steps again.
TEST(WorkAfterWork, NoNewStepBeginsOnceTheEndIsAsked) {
  EXPECT_TRUE(work::mayBegin());
  work::askEnd();
  EXPECT_FALSE(work::mayBegin());
  work::programEnded();
  EXPECT_FALSE(work::mayBegin());
  work::startAfterEnd();
  EXPECT_TRUE(work::mayBegin());
}
