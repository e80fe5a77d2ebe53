/*
 * Builds the two 15-entry course lists in bet-major order and converts between course texts and
 * two-digit course codes. Text is turned into a code from its first character and the
 * two-character key after the full-width colon. A code is turned into text by looking up its
 * digits in the full-width name tables.
 */
#include "autorun/course_codes.h"

namespace bv {

namespace {

const char* const kBets[] = {"単勝", "枠連", "馬連"};
// Holds only five courses, so no list entry yields course digit 0, whose key ﾏﾈ is still
// recognised below.
const char* const kCourses[] = {"ｽﾃﾃﾞｨ", "ﾍﾞｰｼｯｸ", "ﾋﾞｸﾄﾘｰ", "ｱﾄﾞﾍﾞﾝﾁｬｰ", "ｼﾞｬｯｸﾎﾟｯﾄ"};
// Keys of the course digits 0 to 5, compared exactly.
const char* const kCourseKeys[] = {"ﾏﾈ", "ｽﾃ", "ﾍﾞ", "ﾋﾞ", "ｱﾄ", "ｼﾞ"};
const char* const kBetTexts[] = {"単勝　", "枠連　", "馬連　"};
const char* const kCourseTexts[] = {"マネージメント", "ステディ", "ベーシック",
                                    "ビクトリー", "アドベンチャー", "ジャックポット"};

QStringList courseList(const QString& suffix) {
  QStringList list;
  for (const char* bet : kBets) {
    for (const char* course : kCourses) {
      // The first entry is 単勝：ｽﾃﾃﾞｨ plus the suffix; the fifteenth is 馬連：ｼﾞｬｯｸﾎﾟｯﾄ plus the
      // suffix.
      list << QString::fromUtf8(bet) + QStringLiteral("：") + QString::fromUtf8(course) + suffix;
    }
  }
  return list;
}

}  // namespace

QStringList BaseCourseList() { return courseList(QStringLiteral("ｺｰｽ")); }

QStringList RaceCourseList() { return courseList(QString()); }

QString CourseCodeFromText(const QString& text) {
  if (text.isEmpty()) return QString();
  QString code;
  const QChar first = text.at(0);
  if (first == QChar(0x5358)) code = QStringLiteral("0");       // 単
  else if (first == QChar(0x67A0)) code = QStringLiteral("1");  // 枠
  else if (first == QChar(0x99AC)) code = QStringLiteral("2");  // 馬
  const int colon = text.indexOf(QChar(0xFF1A));
  // For "枠連：ﾋﾞｸﾄﾘｰｺｰｽ" the colon is at 2, so the key is "ﾋﾞ" (two half-width characters). It
  // matches digit 3, and the code is "13".
  const QString key = colon < 0 ? text.left(2) : text.mid(colon + 1, 2);
  for (int d = 0; d < 6; ++d) {
    if (key == QString::fromUtf8(kCourseKeys[d])) return code + QString::number(d);
  }
  // An unmatched key leaves the bet digit alone, or an empty code when the first character is no
  // bet either.
  return code;
}

QString CourseTextFromCode(const QString& code) {
  if (code.isEmpty()) return QString();
  QString text;
  const int bet = code.at(0).unicode() - '0';
  if (bet >= 0 && bet <= 2) text = QString::fromUtf8(kBetTexts[bet]);
  if (code.size() >= 2) {
    const int course = code.at(1).unicode() - '0';
    if (course >= 0 && course <= 5) text += QString::fromUtf8(kCourseTexts[course]);
  }
  return text;
}

}  // namespace bv
