#include "platform/demo_clock.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include "platform/clock.h"

namespace bv::democlock {

namespace {

const QLatin1String kPreparedKey("prepared=");
const QLatin1String kShowsKey("shows=");

QString moment(const QDateTime& at) { return clock::inRaceZone(at).toString(Qt::ISODate); }

}  // namespace

QString filePath(const QString& folder) { return folder + QStringLiteral("/demo-clock.txt"); }

bool write(const QString& folder, const DemoClock& demo) {
  const QString path = filePath(folder);
  if (!demo.prepared.isValid() || !demo.shows.isValid() || demo.prepared == demo.shows)
    return !QFile::exists(path) || QFile::remove(path);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  QTextStream out(&file);
  out << "# The demo's clock: the program and the stand-in betting service on this folder run\n"
         "# as far ahead of the computer's clock as 'shows' is of 'prepared' (Japan time).\n"
      << kPreparedKey << moment(demo.prepared) << '\n'
      << kShowsKey << moment(demo.shows) << '\n';
  out.flush();
  return file.commit();
}

std::optional<DemoClock> read(const QString& folder) {
  QFile file(filePath(folder));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  DemoClock demo;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(kPreparedKey))
      demo.prepared = QDateTime::fromString(line.mid(kPreparedKey.size()), Qt::ISODate);
    else if (line.startsWith(kShowsKey))
      demo.shows = QDateTime::fromString(line.mid(kShowsKey.size()), Qt::ISODate);
  }
  // Only moments with their offset are read: a time without one names no moment.
  if (!demo.prepared.isValid() || !demo.shows.isValid() ||
      demo.prepared.timeSpec() != Qt::OffsetFromUTC || demo.shows.timeSpec() != Qt::OffsetFromUTC)
    return std::nullopt;
  return demo;
}

bool applyFolderClock(const QString& folder) {
  const std::optional<DemoClock> demo = read(folder);
  if (!demo) return false;
  clock::setRunningFrom(demo->shows.addMSecs(demo->prepared.msecsTo(clock::now())));
  return true;
}

void handToChild(QProcessEnvironment& environment) {
  environment.insert(QString::fromLatin1(kParentClockVariable),
                     clock::now().toString(Qt::ISODateWithMs));
}

bool applyParentClock() {
  const QDateTime from =
      QDateTime::fromString(qEnvironmentVariable(kParentClockVariable), Qt::ISODateWithMs);
  if (!from.isValid() || from.timeSpec() != Qt::OffsetFromUTC) return false;
  clock::setRunningFrom(from);
  return true;
}

}  // namespace bv::democlock
