/*
 * Turns the racing-data service's codes into display texts through fixed code-to-text tables
 * searched in order, plus one reverse search from a venue name to its code. Every table lookup
 * goes through lookUp, which upper-cases the argument and compares it as a whole text with each
 * entry. The two class functions first try their named table and otherwise build a prize limit
 * from the code's number. The going and weather texts come from a single digit used as a list
 * index.
 */
#include "racedata/code_tables.h"

#include <QStringList>
#include <limits>

#include "platform/number_text.h"

namespace bv {

namespace {

// One table row; both members point to UTF-8 literals, which are converted to QString at each
// comparison rather than once.
struct CodeText {
  const char* code;
  const char* text;
};

// The first entry whose code equals the upper-cased argument, else the fallback.
template <std::size_t N>
QString lookUp(const CodeText (&table)[N], const QString& code, const QString& fallback) {
  // Upper-casing lets a lower-case letter code such as "a" match the grade and symbol tables,
  // while digit codes are unchanged. Blanks and padding are kept, so " 5" or "5" matches no
  // two-digit code.
  const QString key = code.toUpper();
  for (const CodeText& entry : table) {
    if (key == QString::fromUtf8(entry.code)) return QString::fromUtf8(entry.text);
  }
  return fallback;
}

constexpr CodeText kVenues[] = {
    {"01", "札幌"}, {"02", "函館"}, {"03", "福島"}, {"04", "新潟"}, {"05", "東京"},
    {"06", "中山"}, {"07", "中京"}, {"08", "京都"}, {"09", "阪神"}, {"10", "小倉"},
};

constexpr CodeText kRaceTypes[] = {
    {"11", "サラブレッド系2歳"},         {"12", "サラブレッド系3歳"},
    {"13", "サラブレッド系3歳以上"},     {"14", "サラブレッド系4歳以上"},
    {"18", "サラブレッド系障害3歳以上"}, {"19", "サラブレッド系障害4歳以上"},
    {"21", "アラブ系2歳"},               {"22", "アラブ系3歳"},
    {"23", "アラブ系3歳以上"},           {"24", "アラブ系4歳以上"},
};

constexpr CodeText kRaceSymbols[] = {
    {"A", "(混合)"},
    {"B", "(父)"},
    {"C", "(市)"},
    {"D", "(抽)"},
    {"E", "[抽]"},
    {"F", "(市)(抽)"},
    {"G", "(抽) 関西配布馬"},
    {"H", "(抽) 関東配布馬"},
    {"I", "[抽] 関西配布馬"},
    {"J", "[抽] 関東配布馬"},
    {"K", "(市)(抽) 関西配布馬"},
    {"L", "(市)(抽) 関東配布馬"},
    {"M", "九州産馬"},
    {"N", "(国際)"},
};

constexpr CodeText kSexLimits[] = {
    {"1", "牡"}, {"2", "牝"}, {"3", "牡・ｾﾝ"}, {"4", "牡・牝"},
};

constexpr CodeText kWeightConditions[] = {
    {"1", "(指定)"}, {"2", "見習騎手"}, {"3", "[指定]"}, {"4", "(特指)"},
};

// Searched before the code is read as a number, so "999" gives its named text rather than a prize
// limit of 99900.
constexpr CodeText kClassesLong[] = {
    {"703", "未勝利"}, {"702", "未出走"}, {"701", "新馬"}, {"999", "オープン"}, {"000", "未設定"},
};

constexpr CodeText kClassesShort[] = {
    {"703", "未勝利"}, {"702", "未出走"}, {"701", "新馬"}, {"999", "ｵｰﾌﾟﾝ"}, {"000", "未設定"},
};

constexpr CodeText kGrades[] = {
    {"A", "G1"}, {"B", "G2"}, {"C", "G3"}, {"D", "重賞"},
    {"E", "特別競走"}, {"F", "G1"}, {"G", "G2"}, {"H", "G3"},
};

const QString kNoVenue = QStringLiteral("　　");

// The named classes, else the prize limit in units of 10,000 yen followed by the suffix;
// empty when the code is no whole number or the limit leaves the 32-bit range.
template <std::size_t N>
QString raceClass(const CodeText (&named)[N], const QString& code, const QString& suffix) {
  const QString name = lookUp(named, code, QString());
  if (!name.isEmpty()) return name;
  // A code that readWholeNumber reads as 5 gives a limit of 500, so the long form is "500"
  // followed by its suffix.
  const auto number = readWholeNumber(code);
  if (!number) return QString();
  // The product is formed in 64 bits so the range test below sees a large code's limit before it
  // could wrap in 32 bits.
  const qint64 limit = static_cast<qint64>(*number) * 100;
  if (limit < std::numeric_limits<qint32>::min() || limit > std::numeric_limits<qint32>::max())
    return QString();
  return QString::number(limit) + suffix;
}

}  // namespace

QString GetVenueName(const QString& venueCode) { return lookUp(kVenues, venueCode, kNoVenue); }

QString GetVenueNameByCode(const QString& venueCode) { return GetVenueName(venueCode); }

// Compared exactly, without upper-casing; a name not in kVenues, the empty name included, gives
// "00".
QString GetVenueCode(const QString& venueName) {
  for (const CodeText& entry : kVenues) {
    if (venueName == QString::fromUtf8(entry.text)) return QString::fromUtf8(entry.code);
  }
  return QStringLiteral("00");
}

QString GetRaceTypeName(const QString& raceTypeCode) {
  return lookUp(kRaceTypes, raceTypeCode, QStringLiteral("　   　"));
}

QString GetRaceSymbolName(const QString& symbolCode) {
  return lookUp(kRaceSymbols, symbolCode, QString());
}

QString GetSexLimitName(const QString& symbolCode) {
  return lookUp(kSexLimits, symbolCode, QStringLiteral("性別制限なし"));
}

QString GetWeightConditionName(const QString& symbolCode) {
  return lookUp(kWeightConditions, symbolCode, QString());
}

QString GetRaceClassName(const QString& conditionCode) {
  return raceClass(kClassesLong, conditionCode, QStringLiteral("万円以下"));
}

QString GetRaceClassShortName(const QString& conditionCode) {
  return raceClass(kClassesShort, conditionCode, QStringLiteral("万下"));
}

QString GetGradeName(const QString& gradeCode) { return lookUp(kGrades, gradeCode, QString()); }

QString GetGoingName(const QString& code) {
  static const QStringList kNames = {QStringLiteral("未設定"), QStringLiteral("良"),
                                     QStringLiteral("稍重"), QStringLiteral("重"),
                                     QStringLiteral("不良")};
  // The single character minus the digit zero gives the index, so "3" gives 3. Empty or longer
  // codes give -1, and only the characters "0" to "4" land inside the list.
  const int i = code.size() == 1 ? code[0].unicode() - '0' : -1;
  return i >= 0 && i < kNames.size() ? kNames[i] : QString();
}

QString GetWeatherName(const QString& code) {
  static const QStringList kNames = {QStringLiteral("未設定"), QStringLiteral("晴"),
                                     QStringLiteral("曇"),     QStringLiteral("雨"),
                                     QStringLiteral("小雨"),   QStringLiteral("雪"),
                                     QStringLiteral("小雪")};
  // Same indexing as GetGoingName over seven texts, so only "0" to "6" give a text.
  const int i = code.size() == 1 ? code[0].unicode() - '0' : -1;
  return i >= 0 && i < kNames.size() ? kNames[i] : QString();
}

}  // namespace bv
