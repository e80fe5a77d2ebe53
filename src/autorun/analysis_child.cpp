#include "autorun/analysis_child.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>

#include "autorun/autorun_session.h"
#include "platform/app_paths.h"
#include "platform/pauser.h"
#include "shell/progress_display.h"
#include "shell/run_state.h"

namespace bv {

namespace {

constexpr int kDefaultLimitMs = 15 * 60 * 1000;

struct ChildSettings {
  QString executable;
  int limitMs = kDefaultLimitMs;
};

ChildSettings& settings() {
  static ChildSettings s;
  return s;
}

QString sourceExecutable() {
  return settings().executable.isEmpty() ? QCoreApplication::applicationFilePath() : settings().executable;
}

// Copies the executable to the copy's name through a temporary name and a rename, which
// replaces an older copy even while a program started from it still runs.
bool makeCopy(const QString& copy) {
  const QString temporary = copy + QStringLiteral(".tmp");
  QFile::remove(temporary);
  if (!QFile::copy(sourceExecutable(), temporary)) return false;
  QFile::setPermissions(temporary, QFile::permissions(temporary) | QFileDevice::ExeOwner |
                                       QFileDevice::ReadOwner);
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(copy).constData()) != 0) {
    QFile::remove(temporary);
    return false;
  }
  return true;
}

void setMainListsEnabled(bool enabled) {
  AutoRunWindows* w = autorun::windows();
  if (!w) return;
  if (enabled) w->enableMainLists();
  else w->disableMainLists();
}

}  // namespace

QStringList AnalysisChildArguments(const AnalysisChildRequest& request) {
  return {QStringLiteral("/A,test,%1,%2,%3,%4,")
              .arg(request.dateListIndex)
              .arg(request.venue)
              .arg(request.race)
              .arg(request.dateKey)};
}

ChildOutcome RunAnalysisChild(const AnalysisChildRequest& request) {
  const QString folder = paths::appFolder();
  const QString copy = folder + QLatin1Char('/') + kChildExecutableName;
  if (!makeCopy(copy)) return ChildOutcome::Failed;
  pauser::pumpEvents();

  QProcess child;
  child.setProgram(copy);
  child.setArguments(AnalysisChildArguments(request));
  child.setWorkingDirectory(folder);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("BREVANT_HOME"), folder);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start();
  if (!child.waitForStarted(30000)) {
    QFile::remove(copy);
    return ChildOutcome::Failed;
  }
  pauser::pumpEvents();

  const QString first = QStringLiteral("BrevantⅡコース・オッズデータ分析中");
  const QString second = QStringLiteral("しばらくお待ちください。");
  ShowProgress(qMax(100, (20 - runState().lineSaveDelay) * 65), first, second, -1, -1);
  runState().busyFlag = true;
  setMainListsEnabled(false);

  ChildOutcome outcome = ChildOutcome::Ended;
  const QDeadlineTimer deadline(settings().limitMs);
  for (;;) {
    pauser::pumpEvents();
    ShowProgress(1, first, second, -1, -1);
    // With instant pauses the wait still sleeps a little on the child instead of spinning.
    if (child.waitForFinished(pauser::isInstant() ? 10 : 0) || child.state() == QProcess::NotRunning) break;
    if (deadline.hasExpired()) {
      child.kill();
      child.waitForFinished(5000);
      outcome = ChildOutcome::Killed;
      break;
    }
    pauser::pause(10);
  }

  ShowProgress(0, QString(), QString(), -1, -1);
  setMainListsEnabled(true);
  runState().busyFlag = false;
  pauser::pause(500);
  QFile::remove(copy);
  return outcome;
}

namespace autorun {

void setChildExecutable(const QString& path) { settings().executable = path; }

void setChildTimeLimit(int ms) { settings().limitMs = ms > 0 ? ms : kDefaultLimitMs; }

}  // namespace autorun

}  // namespace bv
