#pragma once
// The race detail window RP7300 as plain data: what Me_Show makes of the race's detail
// text (the title, the three times, the course, the tickets with amounts, odds and the
// payouts of the hit ones), whether the course may still be changed, and the listing of
// the fields received. Applying a course writes the race's CourseCode through the
// runner's state.
#include <QString>
#include <array>

namespace bv {

struct RaceDetailTicket {
  QString combination;
  QString amount;  // yen
  QString odds;
  QString payout;  // yen, for a hit ticket
  bool hit = false;
};

struct RaceDetail {
  QString caption = QStringLiteral("Form1");
  std::array<QString, 3> Label2;  // post, bet and confirm time lines
  QString Frame1Caption = QStringLiteral("選択されているコース：");
  QString Combo3 = QStringLiteral("枠連：ﾋﾞｸﾄﾘｰｺｰｽ");
  bool courseEnabled = true;  // Combo3(1) and Command1(0)
  std::array<RaceDetailTicket, 18> tickets;
  QString Text1 = QStringLiteral("Text1");  // listing of the fields received
};

// Me_Show: fills the detail from the text (fields each ended by ";"). On a detail already
// shown the listing goes on and the course box is only ever disabled.
void FillRaceDetail(RaceDetail& detail, const QString& text);
// The payout in yen of a hit ticket: the single-precision product of the final odds and
// the amount, written with at most 7 significant digits.
QString DetailPayoutText(const QString& finalOdds, const QString& amount);
// Command1(0): applies the course text to the race of DetailVenue / DetailColumn; false
// (with the message "すでに買目が選出されています") when its tickets are chosen already.
bool ApplyRaceDetailCourse(const QString& courseText);

}  // namespace bv
