/*
 * Builds the main window's caption text and decides when the results button is due by comparing
 * minute stamps as strings.
 */
#include "shell/main_caption.h"

#include <QTime>

#include "platform/vb_strings.h"

namespace bv {

namespace {
// What the caption says first while the end waits for the work in flight.
const QString kEndsAfterWork = QStringLiteral("作業の終了後にプログラムを終了します");
}  // namespace

QString MainCaption(int versionNumber, const QDateTime& now, const QString& onlineStatus, bool ending) {
  const QDate d = now.date();
  // A version number of 172 shows as "1.72". The year is padded to four digits; the month and the
  // day are not.
  return (ending ? kEndsAfterWork + QStringLiteral("   ") : QString()) +
         vb::Format(versionNumber / 100.0, QStringLiteral("0.00")) + QStringLiteral("   ") +
         QStringLiteral("%1年  %2月 %3日  ").arg(d.year(), 4, 10, QLatin1Char('0'))
             .arg(d.month())
             .arg(d.day()) +
         now.time().toString(QStringLiteral("H:mm:ss")) + QStringLiteral("   回線状況") +
         onlineStatus;
}

QString MinuteStamp(const QDateTime& at) { return at.toString(QStringLiteral("yyyyMMddHH:mm")); }

QString PostTimeStamp(const QString& dateKey, const QString& postTime) {
  const QString t = vb::Trim(postTime);
  QTime time = QTime::fromString(t, QStringLiteral("H:mm:ss"));
  // Falls back from H:mm:ss to H:mm. Any other text gives an empty stamp, which makes
  // ResultsButtonDue false.
  if (!time.isValid()) time = QTime::fromString(t, QStringLiteral("H:mm"));
  if (!time.isValid()) return QString();
  return dateKey + time.toString(QStringLiteral("HH:mm"));
}

bool ResultsButtonDue(const QDateTime& now, const QString& dateKey, const QString& postTime,
                      int payoutFlag) {
  if (payoutFlag != 0) return false;
  const QString due = PostTimeStamp(dateKey, postTime);
  if (due.isEmpty()) return false;
  // For a post time of 9:50 the button is due from 9:55:00, when now minus five minutes stamps
  // 09:50 and compares equal; at 9:54:59 the stamp reads 09:49. The comparison holds only when
  // dateKey has the yyyyMMdd form MinuteStamp writes.
  return MinuteStamp(now.addSecs(-5 * 60)) >= due;
}

}  // namespace bv
