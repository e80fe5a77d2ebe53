#pragma once
// A second process for the tests that need one: this test program started again to run one
// test of its own (a test that skips unless its variables are set), with the variables
// given. The parent turns its event loop meanwhile, so that a stand-in it serves answers
// the child; a child can stop at a point, say so and wait until the parent lets it go on.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "platform/settings_store.h"

namespace bv::test {

// The test `filter` run by a child process with the variables given (name, value); this
// process's settings go to their file first.
inline std::unique_ptr<QProcess> StartTestChild(const QString& filter,
                                                const QList<std::pair<const char*, QString>>& variables) {
  settings::store().sync();
  auto child = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : variables) env.insert(QString::fromLatin1(name), value);
  child->setProcessEnvironment(env);
  child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
  EXPECT_TRUE(child->waitForStarted());
  return child;
}

// Turns the event loop until every child has ended (at most two minutes); each is killed
// once killNow holds.
inline void ServeUntilEnded(const QList<QProcess*>& children, const std::function<bool()>& killNow = {}) {
  QElapsedTimer waited;
  waited.start();
  const auto running = [&children] {
    return std::any_of(children.begin(), children.end(), [](QProcess* c) { return c->state() != QProcess::NotRunning; });
  };
  while (running() && waited.elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (QProcess* c : children) {
      if (killNow && killNow()) c->kill();
      c->waitForFinished(5);
    }
  }
  for (QProcess* c : children) ASSERT_EQ(c->state(), QProcess::NotRunning);
}

// The word a child writes when it stops at a point (StopHere).
inline const char* const kChildStopped = "test-child-stopped";

// Turns the event loop until the child says it has stopped (true), or it ends or two
// minutes pass (false).
inline bool ServeUntilStopped(QProcess& child) {
  QElapsedTimer waited;
  waited.start();
  QByteArray said;
  while (!said.contains(kChildStopped) && child.state() != QProcess::NotRunning && waited.elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    child.waitForReadyRead(5);
    said += child.readAllStandardOutput();
  }
  return said.contains(kChildStopped);
}

// Lets a child that stopped go on.
inline void LetGoOn(QProcess& child) {
  child.write("go\n");
  child.waitForBytesWritten();
}

// In the child: says it has stopped and waits until the parent lets it go on.
inline void StopHere() {
  std::printf("\n%s\n", kChildStopped);
  std::fflush(stdout);
  char c = 0;
  while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
  }
}

// The variables that tell a child where it works and where it stops: its program folder,
// the point it stops at (empty: it runs to its end) and, when set, that it waits there until
// it is let go on; else it is killed there (SIGKILL).
struct ChildStop {
  const char* folder;
  const char* stop;
  const char* waits;
};

// The test `filter` run by a child on the program folder, stopping at `stop` as told.
inline std::unique_ptr<QProcess> StartStoppingChild(const QString& filter, const ChildStop& names,
                                                    const QString& folder, const QString& stop, bool waits) {
  QList<std::pair<const char*, QString>> variables = {{names.folder, folder}, {names.stop, stop}};
  if (waits) variables << std::pair<const char*, QString>{names.waits, QStringLiteral("1")};
  return StartTestChild(filter, variables);
}

// In the child: whether it was told to stop at `point`.
inline bool StopsAt(const ChildStop& names, const char* point) {
  return qEnvironmentVariable(names.stop) == QLatin1String(point);
}

// In the child, at its stop: waits until it is let go on, or is killed, as told.
inline void StopAsTold(const ChildStop& names) {
  if (qEnvironmentVariableIsSet(names.waits)) {
    StopHere();
    return;
  }
  raise(SIGKILL);
}

}  // namespace bv::test
