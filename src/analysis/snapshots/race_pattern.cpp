/*
 * Classifies an odds snapshot into a race pattern code from the starter count and the two largest
 * bracket vote shares, reading that count's row of kThresholds. It also answers questions about
 * such codes: whether a popularity level is accepted under a code, how codes rank, which of five
 * codes ranks highest, and how a caption's level codes turn into letters. The accepted lists for
 * levels 7 and 8 are built once, on first use, as upper-case sets, so codes are compared after
 * toUpper.
 */
#include "analysis/snapshots/race_pattern.h"

#include <QSet>
#include <QStringList>

#include "platform/vb_strings.h"

namespace bv {

namespace {

// The thresholds of one starter count. Second level: "Hi" from secondHi; with a second
// Me band (12, 14, 16 starters) "Me" from secondMeLow to secondMeHigh, else "Lo"; without
// one "ML".
struct PatternThresholds {
  // meLow to meHigh is the "Me" range of the top share and hi is where "Hi" begins; any other top
  // share gives "Lo".
  float meLow, meHigh, hi;
  bool twoWay;  // second level "Hi" or "ML"
  float secondHi, secondMeLow, secondMeHigh;
};

// Rows for 5 to 18 starters. The second level of 5 to 7 starters is always "Na".
constexpr PatternThresholds kThresholds[] = {
    {34.6f, 38.6f, 38.7f, false, 0.0f, 0.0f, 0.0f},     // 5
    {32.6f, 37.2f, 37.3f, false, 0.0f, 0.0f, 0.0f},     // 6
    {30.2f, 34.8f, 34.9f, false, 0.0f, 0.0f, 0.0f},     // 7
    {28.3f, 33.3f, 33.4f, true, 23.7f, 0.0f, 0.0f},     // 8
    {28.5f, 34.1f, 34.2f, true, 23.4f, 0.0f, 0.0f},     // 9
    {28.2f, 34.1f, 34.2f, true, 23.3f, 0.0f, 0.0f},     // 10
    {28.1f, 33.8f, 33.9f, true, 23.1f, 0.0f, 0.0f},     // 11
    {28.0f, 33.2f, 33.3f, false, 23.1f, 19.7f, 23.0f},  // 12
    {27.0f, 32.3f, 32.4f, true, 22.5f, 0.0f, 0.0f},     // 13
    {26.4f, 31.4f, 31.5f, false, 22.2f, 19.2f, 22.1f},  // 14
    {27.0f, 31.2f, 31.3f, true, 22.0f, 0.0f, 0.0f},     // 15
    {25.6f, 30.4f, 30.5f, false, 21.6f, 18.7f, 21.5f},  // 16
    {25.2f, 30.2f, 30.3f, true, 21.8f, 0.0f, 0.0f},     // 17
    {25.6f, 30.8f, 30.8f, true, 21.5f, 0.0f, 0.0f},     // 18
};
constexpr int kFewestStarters = 5;
constexpr int kMostStarters = 18;
constexpr int kTwoWayFrom = 8;  // below this the second level is "Na"

// Prefixes each level pair with the starter digits: Codes("08", {"HIML"}) gives "08HIML", which is
// the form ClassifyRacePattern's "08HiML" takes after toUpper.
QStringList Codes(const char* starters, std::initializer_list<const char*> pairs) {
  QStringList codes;
  for (const char* p : pairs) codes << QLatin1String(starters) + QLatin1String(p);
  return codes;
}

const QSet<QString>& AcceptedAtLevel7() {
  static const QSet<QString> codes = [] {
    QStringList c;
    c << Codes("08", {"HIML", "MEML", "LOHI", "LOML"}) << Codes("09", {"HIML", "MEML", "LOML"})
      << Codes("10", {"HIML", "MEML", "LOML"}) << Codes("11", {"HIML", "MEML", "LOML"})
      << Codes("12", {"HIME", "HILO", "MEME", "MELO", "LOME", "LOLO"})
      << Codes("13", {"HIML", "MEHI", "MEML", "LOHI", "LOML"})
      << Codes("14", {"HIME", "HILO", "MEHI", "MEME", "MELO", "LOHI", "LOME", "LOLO"})
      << Codes("15", {"HIML", "MEHI", "MEML", "LOHI", "LOML"})
      << Codes("16", {"HIME", "HILO", "MEHI", "MEME", "MELO", "LOHI", "LOME", "LOLO"})
      << Codes("17", {"HIML", "MEHI", "MEML", "LOHI", "LOML"})
      << Codes("18", {"HIML", "MEHI", "MEML", "LOHI", "LOML"});
    return QSet<QString>(c.begin(), c.end());
  }();
  return codes;
}

// Level 8 lists no code for 10 starters, so every 10-starter pattern is refused at that level.
const QSet<QString>& AcceptedAtLevel8() {
  static const QSet<QString> codes = [] {
    QStringList c;
    c << Codes("08", {"MEHI", "MEML", "LOHI", "LOML"}) << Codes("09", {"HIML", "LOML"})
      << Codes("11", {"LOML"}) << Codes("12", {"HILO", "MELO", "LOME", "LOLO"})
      << Codes("13", {"MEML", "LOHI", "LOML"})
      << Codes("14", {"HILO", "MELO", "LOHI", "LOME", "LOLO"})
      << Codes("15", {"HIML", "MEML", "LOML"})
      << Codes("16", {"HIME", "MEME", "MELO", "LOHI", "LOME", "LOLO"})
      << Codes("17", {"MEHI", "MEML", "LOHI", "LOML"}) << Codes("18", {"MEHI", "LOHI", "LOML"});
    return QSet<QString>(c.begin(), c.end());
  }();
  return codes;
}

// Replaces the first occurrence of code (case-sensitive) by letter.
QString ReplaceFirst(const QString& caption, const QString& code, const QString& letter) {
  // The position is used 1-based, with 0 for no match: for "08HiML" and "Hi" it is 3, which gives
  // "08" + letter + the text from position 5, "ML".
  const int k = vb::InStr(caption, code);
  if (k == 0) return caption;
  return vb::Left(caption, k - 1) + letter + vb::Mid(caption, k + 2);
}

}  // namespace

QString ClassifyRacePattern(qint16 starters, float t, float s) {
  if (starters < kFewestStarters || starters > kMostStarters) return QString();
  // The row index is starters - 5, so 8 starters read kThresholds[3].
  const PatternThresholds& row = kThresholds[starters - kFewestStarters];
  QString first;
  // For 8 starters with shares 35.0 and 20.0: 35.0 reaches hi 33.4, so first is "Hi". 20.0 is
  // below secondHi 23.7 and the row is two-way, so second is "ML", giving "08HiML".
  if (t >= row.hi)
    first = QStringLiteral("Hi");
  else if (t >= row.meLow && t <= row.meHigh)
    first = QStringLiteral("Me");
  else
    first = QStringLiteral("Lo");
  QString second;
  // With fewer than 8 starters the second share is never examined.
  if (starters < kTwoWayFrom)
    second = QStringLiteral("Na");
  else if (s >= row.secondHi)
    second = QStringLiteral("Hi");
  else if (row.twoWay)
    second = QStringLiteral("ML");
  else if (s >= row.secondMeLow && s <= row.secondMeHigh)
    second = QStringLiteral("Me");
  else
    second = QStringLiteral("Lo");
  // The "00" format pads the count to two digits, so 8 gives "08".
  return vb::Format(static_cast<int>(starters), QStringLiteral("00")) + first + second;
}

quint8 IsPatternAcceptedAtLevel(const QString& patternCode, qint16 level) {
  if (level >= 1 && level <= 6) return 1;
  // The stored sets hold upper-case codes, so "08himl" and "08HiML" are both accepted when
  // "08HIML" is listed.
  if (level == 7) return AcceptedAtLevel7().contains(patternCode.toUpper()) ? 1 : 0;
  if (level == 8) return AcceptedAtLevel8().contains(patternCode.toUpper()) ? 1 : 0;
  return 0;
}

qint16 RankPatternCode(const QString& code) {
  static const char* const kRanked[] = {"HIHI", "HIME", "HIML", "HINA", "HILO",
                                        "MEHI", "LOHI", "MEME", "MEML", "MENA",
                                        "MELO", "LOME", "LOML", "LONA", "LOLO"};
  // Only the last four characters count, so the starter prefix makes no difference: "08HiML" and
  // "15himl" both rank 3.
  const QString ending = vb::Right(vb::Trim(code).toUpper(), 4);
  for (int r = 0; r < 15; ++r)
    if (ending == QLatin1String(kRanked[r])) return static_cast<qint16>(r + 1);
  return 99;
}

QString PickHighestPatternCode(const QString& code1, const QString& code2, const QString& code3,
                               const QString& code4, const QString& code5) {
  // The larger rank number wins. On a tie, code2 is kept over code1, while a later code never
  // displaces the held one. Text that is not a pattern ranks 99 and so wins over any real code.
  const QString* held = RankPatternCode(code1) > RankPatternCode(code2) ? &code1 : &code2;
  for (const QString* c : {&code3, &code4, &code5})
    if (RankPatternCode(*c) > RankPatternCode(*held)) held = c;
  return *held;
}

QString EncodePatternCaption(const QString& caption) {
  // "08HiML" becomes "08AML" and then "08AC" in the first pass. The second pass catches a code
  // that appears twice, so "HiHi" becomes "AA". Matching is case-sensitive, so "HI" is left
  // unchanged.
  static const std::pair<const char*, const char*> kLetters[] = {
      {"Hi", "A"}, {"ML", "C"}, {"Me", "B"}, {"Lo", "D"}};
  QString text = caption;
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& [code, letter] : kLetters)
      text = ReplaceFirst(text, QLatin1String(code), QLatin1String(letter));
  return text;
}

}  // namespace bv
