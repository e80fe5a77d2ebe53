/*
 * Turns the detail text of one race into the RaceDetail fields: the title, the times, the course,
 * the tickets and the payouts of the hit ones. It also lets the user change the course of the race
 * named by DetailVenue and DetailColumn while that race has no tickets yet.
 */
#include "autorun/race_detail.h"

#include <QStringList>

#include "autorun/autorun_session.h"
#include "autorun/course_codes.h"
#include "platform/messages.h"

namespace bv {

QString DetailPayoutText(const QString& finalOdds, const QString& amount) {
  const float odds = finalOdds.trimmed().toFloat();
  const float yen = amount.trimmed().toFloat();  // a ticket without an amount reads 0
  // Odds "3.5" on an amount of "500" give 1750; large products come out in exponent form under the
  // 'g' format.
  const float payout = odds * (yen / 100.0f) * 100.0f;
  return QString::number(static_cast<double>(payout), 'g', 7);
}

void FillRaceDetail(RaceDetail& d, const QString& text) {
  QStringList fields = text.split(QLatin1Char(';'));
  fields.removeLast();  // a trailing piece without ";" is not a field
  // At most 101 fields are used, numbered 0 to 100.
  if (fields.size() > 101) fields = fields.mid(0, 101);
  // The listing is appended to whatever Text1 already holds, which starts as "Text1".
  for (int j = 0; j < fields.size(); ++j) d.Text1 += QStringLiteral(" %1>").arg(j) + fields.at(j);
  d.caption = fields.value(0) + QStringLiteral("の明細");
  d.Label2[0] = QStringLiteral("レース出走時間　：") + fields.value(1);
  d.Label2[1] = QStringLiteral("買目選出時間　　：") + fields.value(2);
  d.Label2[2] = QStringLiteral("結果読み込み時間：") + fields.value(3);
  d.Frame1Caption = QStringLiteral("選択されているコース：") + CourseTextFromCode(fields.value(25));
  // Field 6 holds the first ticket, so once the tickets are chosen the course can no longer be
  // changed.
  if (!fields.value(6).isEmpty()) d.courseEnabled = false;
  for (int i = 0; i < 18; ++i) {
    const QString ticket = fields.value(6 + i);
    RaceDetailTicket t;
    if (!ticket.isEmpty()) {
      t.combination = ticket.section(QLatin1Char(':'), 0, 0);
      t.amount = ticket.section(QLatin1Char(':'), 2, 2);
      t.odds = ticket.section(QLatin1Char(':'), 1, 1);
    }
    // All 18 tickets are replaced, so hit marks from an earlier fill are cleared.
    d.tickets[i] = t;
  }
  for (int j = 26; j <= 31; ++j) {
    const QString result = fields.value(j);
    if (result.isEmpty()) continue;
    const QString combination = result.section(QLatin1Char(':'), 0, 0);
    // The final odds are everything after the first ":", and every ticket with that combination is
    // marked a hit.
    const QString finalOdds = result.section(QLatin1Char(':'), 1);
    for (RaceDetailTicket& t : d.tickets) {
      if (t.combination.isEmpty() || t.combination != combination) continue;
      t.payout = DetailPayoutText(finalOdds, t.amount);
      t.hit = true;
    }
  }
}

bool ApplyRaceDetailCourse(const QString& courseText) {
  AutoRunnerState& r = autoRun().runner;
  // Only venues 0 to 2 have a table.
  if (r.DetailVenue > 2) return false;
  AutoRaceTable& table = r.venues[r.DetailVenue].table;
  if (!table.text(kFirstTicketRow, r.DetailColumn).isEmpty()) {
    messages::show(QStringLiteral("すでに買目が選出されています"));
    return false;
  }
  table.setText(kCourseCodeRow, r.DetailColumn, CourseCodeFromText(courseText));
  if (AutoRunWindows* w = autorun::windows()) w->refresh();
  return true;
}

}  // namespace bv
