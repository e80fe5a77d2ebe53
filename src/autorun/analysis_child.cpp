#include "autorun/analysis_child.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "autorun/autorun_session.h"
#include "autorun/runner_log_texts.h"
#include "platform/app_paths.h"
#include "platform/demo_clock.h"
#include "platform/pauser.h"
#include "platform/work_scope.h"
#include "run/busy_span.h"
#include "run/progress_display.h"
#include "run/run_state.h"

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

// Copies the file's bytes into a new file at `to` with the source's permission bits,
// readable and executable by its owner. The copy is not flushed to the disk: it is run at
// once and deleted after the race, and a copy cut short by a crash is replaced next time.
bool copyExecutable(const QString& from, const QString& to) {
  const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  const int out = ::fstat(in, &st) == 0 && S_ISREG(st.st_mode)
                      ? ::open(QFile::encodeName(to).constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)
                      : -1;
  bool ok = out >= 0;
  for (off_t left = ok ? st.st_size : 0; ok && left > 0;) {
    const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, static_cast<size_t>(left), 0);
    if (n > 0) {
      left -= n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
      // A file system without in-kernel copies: plain reads and writes.
      char block[1 << 16];
      for (;;) {
        const ssize_t r = ::read(in, block, sizeof block);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
          ok = r == 0;
          break;
        }
        for (ssize_t done = 0; done < r;) {
          const ssize_t w = ::write(out, block + done, static_cast<size_t>(r - done));
          if (w < 0 && errno == EINTR) continue;
          if (w <= 0) {
            ok = false;
            break;
          }
          done += w;
        }
        if (!ok) break;
      }
      left = 0;
    } else {
      ok = false;  // an error, or the file ended early
    }
  }
  if (ok) ok = ::fchmod(out, (st.st_mode & 0777) | S_IRUSR | S_IXUSR) == 0;
  if (out >= 0 && ::close(out) != 0) ok = false;
  ::close(in);
  return ok;
}

// Gives the executable a second name (a hard link: no byte is copied) where the file
// system and the file's owner allow it; the copy's bytes and the program it runs are the
// same either way.
bool linkExecutable(const QString& from, const QString& to) {
  return ::linkat(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                  QFile::encodeName(to).constData(), AT_SYMLINK_FOLLOW) == 0;
}

// Makes the copy of the executable through a temporary name and a rename, which replaces
// an older copy even while a program started from it still runs.
bool makeCopy(const QString& copy) {
  const QString temporary = copy + QStringLiteral(".tmp");
  QFile::remove(temporary);
  const QString source = sourceExecutable();
  if (!linkExecutable(source, temporary) && !copyExecutable(source, temporary)) {
    QFile::remove(temporary);
    return false;
  }
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(copy).constData()) != 0) {
    QFile::remove(temporary);
    return false;
  }
  return true;
}

// The runner's log line of a child that did not end by itself.
void logKilled(const AnalysisChildRequest& request, int signal, const QString& why) {
  AddRunnerLogLine(request.venue, request.race, ChildKilledLogText(signal, why));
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
  // The child is a new step: none starts once the program's end has been asked for (during
  // the copy's events, or before), and the end follows the work in flight at once.
  if (!work::mayBegin()) {
    QFile::remove(copy);
    return ChildOutcome::NotBegun;
  }

  QProcess child;
  child.setProgram(copy);
  child.setArguments(AnalysisChildArguments(request));
  child.setWorkingDirectory(folder);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("BREVANT_HOME"), folder);
  democlock::handToChild(env);  // the run's lines belong to the runner's day and hour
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
  // The wait is work: it holds the busy flag (nested in any span around it, such as a race's
  // choice), and the program's end waits for it.
  std::optional<BusySpan> busy;
  busy.emplace();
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
      logKilled(request, SIGKILL, QStringLiteral("制限時間超過"));
      outcome = ChildOutcome::Killed;
      break;
    }
    pauser::pause(10);
  }

  if (outcome == ChildOutcome::Ended && child.exitStatus() == QProcess::CrashExit) {
    // Killed from outside (or crashed): the exit code holds the signal.
    logKilled(request, child.exitCode(), QStringLiteral("外部から"));
    outcome = ChildOutcome::Killed;
  }

  ShowProgress(0, QString(), QString(), -1, -1);
  setMainListsEnabled(true);
  busy.reset();
  pauser::pause(500);
  QFile::remove(copy);
  return outcome;
}

namespace autorun {

void setChildExecutable(const QString& path) { settings().executable = path; }

void setChildTimeLimit(int ms) { settings().limitMs = ms > 0 ? ms : kDefaultLimitMs; }

}  // namespace autorun

}  // namespace bv
