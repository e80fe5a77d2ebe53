/*
 * Writes a run's log: each line joins an in-memory list capped at 400 lines and, when the file
 * opened, goes to that file at once, flushed.
 */
#include "random_input/action_log.h"

#include <cstdio>

namespace bv::test {

ActionLog::ActionLog(const QString& path) : file_(path) {
  if (!path.isEmpty() && !file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    toStandardError(QStringLiteral("random input: cannot write the log %1").arg(path));
}

void ActionLog::line(const QString& text) {
  lines_.append(text);
  // Dropping the oldest line keeps memory bounded, so tail never returns more than 400 lines.
  if (lines_.size() > 400) lines_.removeFirst();
  if (file_.isOpen()) {
    file_.write(text.toUtf8() + '\n');
    file_.flush();
  }
}

QString ActionLog::tail(int n) const {
  return lines_.mid(std::max<qsizetype>(0, lines_.size() - n)).join(QLatin1Char('\n'));
}

void ActionLog::toStandardError(const QString& text) {
  std::fputs(text.toUtf8().constData(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace bv::test
