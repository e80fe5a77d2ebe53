/*
 * Draws the demo world's horse, jockey, trainer and race names from fixed word lists with the
 * caller's Rng, so the same sequence of draws yields the same names. Each name takes its draws in
 * a fixed order, in separate statements or with a conditional's condition first, and horseName may
 * draw several times before keeping a name, which moves every later draw of that Rng.
 */
#include "demo_world/names.h"

#include <QStringList>

#include "racedata/code_tables.h"

namespace bv::demo {

namespace {

// The entry at the index rng.below draws for the list's size; every list passed here is a
// non-empty constant.
QString pick(Rng& rng, const QStringList& list) { return list[rng.below(list.size())]; }

const QStringList& crownNames() {
  // Prefixes that begin a horse name when horseName's rng.chance(0.45) holds, in place of a second
  // word.
  static const QStringList list = {
      QStringLiteral("サクラ"),     QStringLiteral("メイショウ"), QStringLiteral("エア"),
      QStringLiteral("トウカイ"),   QStringLiteral("マイネル"),   QStringLiteral("シゲル"),
      QStringLiteral("アドマイヤ"), QStringLiteral("タガノ"),     QStringLiteral("ニシノ"),
      QStringLiteral("ダイワ"),     QStringLiteral("キタサン"),   QStringLiteral("ゴールド"),
      QStringLiteral("ヒシ"),       QStringLiteral("スマート"),   QStringLiteral("エイシン")};
  return list;
}

const QStringList& nameWords() {
  // Words that end every horse name and begin the uncrowned ones; some have five characters, so
  // two of them together can pass horseName's limit of nine.
  static const QStringList list = {
      QStringLiteral("ドリーム"),   QStringLiteral("スター"),     QStringLiteral("キング"),
      QStringLiteral("ライト"),     QStringLiteral("ブルー"),     QStringLiteral("シャドウ"),
      QStringLiteral("ウインド"),   QStringLiteral("ローレル"),   QStringLiteral("ハヤテ"),
      QStringLiteral("ミライ"),     QStringLiteral("カゼ"),       QStringLiteral("アサヒ"),
      QStringLiteral("ホマレ"),     QStringLiteral("ヒカリ"),     QStringLiteral("ソラ"),
      QStringLiteral("オーロラ"),   QStringLiteral("サンライズ"), QStringLiteral("ルーチェ"),
      QStringLiteral("フォルテ"),   QStringLiteral("ベガ"),       QStringLiteral("リゲル"),
      QStringLiteral("アトラス"),   QStringLiteral("グローリー"), QStringLiteral("ジャスパー"),
      QStringLiteral("マリン"),     QStringLiteral("リボン"),     QStringLiteral("ティアラ"),
      QStringLiteral("クイーン"),   QStringLiteral("プリンス"),   QStringLiteral("ナイト"),
      QStringLiteral("レオ"),       QStringLiteral("ハート"),     QStringLiteral("ボルト"),
      QStringLiteral("ランナー"),   QStringLiteral("セイル"),     QStringLiteral("エース"),
      QStringLiteral("ミラクル"),   QStringLiteral("ノヴァ"),     QStringLiteral("コメット"),
      QStringLiteral("ファルコン"), QStringLiteral("タイガー"),   QStringLiteral("ルビー"),
      QStringLiteral("サファイア"), QStringLiteral("ダイヤ"),     QStringLiteral("パール"),
      QStringLiteral("シチー"),     QStringLiteral("バロン"),     QStringLiteral("ユメ"),
      QStringLiteral("ツバサ"),     QStringLiteral("イナズマ"),   QStringLiteral("ミチシルベ"),
      QStringLiteral("カグラ"),     QStringLiteral("ハルカ"),     QStringLiteral("アオイ")};
  return list;
}

const QStringList& surnames() {
  // Each surname here has at most three characters and each initial one, so with these lists the
  // initial is always added.
  static const QStringList list = {
      QStringLiteral("佐藤"),   QStringLiteral("鈴木"), QStringLiteral("高橋"),
      QStringLiteral("田中"),   QStringLiteral("伊藤"), QStringLiteral("渡辺"),
      QStringLiteral("山本"),   QStringLiteral("中村"), QStringLiteral("小林"),
      QStringLiteral("加藤"),   QStringLiteral("吉田"), QStringLiteral("山田"),
      QStringLiteral("佐々木"), QStringLiteral("山口"), QStringLiteral("松本"),
      QStringLiteral("井上"),   QStringLiteral("木村"), QStringLiteral("林"),
      QStringLiteral("斎藤"),   QStringLiteral("清水"), QStringLiteral("森"),
      QStringLiteral("池田"),   QStringLiteral("橋本"), QStringLiteral("石川")};
  return list;
}

const QStringList& givenInitials() {
  static const QStringList list = {
      QStringLiteral("健"), QStringLiteral("翔"), QStringLiteral("大"), QStringLiteral("亮"),
      QStringLiteral("誠"), QStringLiteral("優"), QStringLiteral("隼"), QStringLiteral("蓮"),
      QStringLiteral("武"), QStringLiteral("和"), QStringLiteral("光"), QStringLiteral("望")};
  return list;
}

const QStringList& ridersFromAbroad() {
  // Taken whole, with no initial, when jockeyName's rng.chance(0.08) holds.
  static const QStringList list = {QStringLiteral("マルタン"), QStringLiteral("ロペス"),
                                   QStringLiteral("ミラー"),   QStringLiteral("ハート"),
                                   QStringLiteral("ベルガー"), QStringLiteral("ノワール")};
  return list;
}

// A short name of four full-width characters at most: the surname and, when there is
// room, the initial of the given name.
QString shortPersonName(Rng& rng) {
  const QString surname = pick(rng, surnames());
  const QString initial = pick(rng, givenInitials());
  // size counts UTF-16 units, which here equal characters since every listed character is a single
  // unit.
  return surname.size() + initial.size() <= 4 ? surname + initial : surname;
}

}  // namespace

QString horseName(Rng& rng) {
  for (;;) {
    // Each word drawn in a statement of its own: the order in which an expression's operands
    // are drawn is the compiler's, and the world is the same with every compiler (the name's
    // last word drawn first, as the worlds written so far drew it).
    const bool crowned = rng.chance(0.45);
    const QString last = pick(rng, nameWords());
    const QString name = pick(rng, crowned ? crownNames() : nameWords()) + last;
    // A name out of range is drawn again in full: a five-character prefix and a five-character
    // word make ten and are rejected.
    if (name.size() >= 2 && name.size() <= 9) return name;
  }
}

QString jockeyName(Rng& rng) {
  // The condition is drawn first, and only the chosen branch draws further.
  return rng.chance(0.08) ? pick(rng, ridersFromAbroad()) : shortPersonName(rng);
}

QString trainerName(Rng& rng) { return shortPersonName(rng); }

QString specialRaceName(Rng& rng, const QString& venue) {
  static const QStringList words = {
      QStringLiteral("若潮"), QStringLiteral("白梅"),   QStringLiteral("紅葉"),
      QStringLiteral("初夏"), QStringLiteral("潮騒"),   QStringLiteral("朱雀"),
      QStringLiteral("青嵐"), QStringLiteral("木曽川"), QStringLiteral("春望"),
      QStringLiteral("秋風"), QStringLiteral("雪見"),   QStringLiteral("桜花"),
      QStringLiteral("月影"), QStringLiteral("大寒"),   QStringLiteral("星河")};
  // The venue's name from GetVenueName leads when rng.chance(0.3) holds; the suffix is drawn only
  // after the word, in its own statement.
  const QString word = rng.chance(0.3) ? GetVenueName(venue) + pick(rng, words) : pick(rng, words);
  return word + (rng.chance(0.6) ? QStringLiteral("特別") : QStringLiteral("ステークス"));
}

QString gradedRaceName(Rng& rng, const QString& venue) {
  static const QStringList endings = {
      QStringLiteral("記念"),           QStringLiteral("大賞典"), QStringLiteral("ステークス"),
      QStringLiteral("牝馬ステークス"), QStringLiteral("金杯"),   QStringLiteral("カップ")};
  // Always the venue's name and one drawn ending, so the graded names of a venue differ only by
  // ending.
  return GetVenueName(venue) + pick(rng, endings);
}

QString sponsorTitle(Rng& rng) {
  static const QStringList list = {QStringLiteral("日報スポーツ賞"), QStringLiteral("東西テレビ杯"),
                                   QStringLiteral("競馬新報社賞"), QStringLiteral("中央放送賞")};
  // One of four fixed titles, drawn with the same pick as every other name.
  return pick(rng, list);
}

}  // namespace bv::demo
