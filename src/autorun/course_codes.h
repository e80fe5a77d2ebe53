#pragma once
// Course texts and course codes of the automatic purchase. A course is chosen as a text
// ("枠連：ﾋﾞｸﾄﾘｰｺｰｽ") and kept by the run as a CourseCode: the bet digit ("0" win, "1"
// bracket quinella, "2" quinella) followed by the course digit ("0" マネージメント,
// "1" ステディ, "2" ベーシック, "3" ビクトリー, "4" アドベンチャー, "5" ジャックポット).
#include <QString>
#include <QStringList>

namespace bv {

// The text every course box shows before a choice is made.
inline const QString kDesignCourseText = QStringLiteral("枠連：ﾋﾞｸﾄﾘｰｺｰｽ");

// The 15 base courses of a venue (Combo3): bets 単勝, 枠連, 馬連, each with the courses
// ｽﾃﾃﾞｨ, ﾍﾞｰｼｯｸ, ﾋﾞｸﾄﾘｰ, ｱﾄﾞﾍﾞﾝﾁｬｰ, ｼﾞｬｯｸﾎﾟｯﾄ, followed by "ｺｰｽ".
QStringList BaseCourseList();
// The 15 race courses (Combo2): the same without the trailing "ｺｰｽ".
QStringList RaceCourseList();

// The course code of a course text: the bet digit from the first character (単 0, 枠 1,
// 馬 2, any other none) and the course digit from the two characters after the first
// full-width "：" (without one, the first two characters); an unknown key gives the bet
// digit alone; an empty text gives an empty code.
QString CourseCodeFromText(const QString& text);
// The display text of a code: "単勝　", "枠連　" or "馬連　" and the course name in
// full-width katakana; unknown digits add nothing.
QString CourseTextFromCode(const QString& code);

}  // namespace bv
