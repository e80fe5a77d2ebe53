/*
 * Classifies key codes and Unicode characters into the mask positions described in the header and
 * checks them against the two masks. A Unicode character is first converted to its code page 932
 * bytes, so both paths end in singleBytePosition or doubleBytePosition. The admitted checks pass
 * Ctrl+C and Ctrl+V before any classifying, and FilterKeyPress marks a refused key by zeroing the
 * code in place.
 */
#include "kit/key_filter.h"

#include <QByteArray>
#include <utility>

#include "platform/codec.h"

namespace bv {

namespace {

constexpr qint16 kCtrlC = 3;
constexpr qint16 kCtrlV = 22;

const QString kPlainKatakana = QStringLiteral(
    "ァアィイゥウェエォオカキクケコサシスセソタチッツテトナニヌネノハヒフヘホマミムメモャヤュユョヨ"
    "ラリルレロワヲン");
const QString kMarkedKatakana =
    QStringLiteral("ガギグゲゴザジズゼゾダヂヅデドバパビピブプベペボポヮヰヱヴヵヶ");

// Single-byte classes of one character each: {code, position}.
constexpr std::pair<int, int> kSingleCharacterClasses[] = {
    {8, 1}, {13, 2}, {27, 3}, {42, 4}, {43, 5}, {44, 6}, {45, 7}, {46, 8}, {47, 9}, {58, 11},
};

// The single-character table is checked before the ranges, so 58 gives 11 and 50 falls through to
// the digit range and gives 10.
int singleBytePosition(int code) {
  for (const auto& [classCode, position] : kSingleCharacterClasses)
    if (code == classCode) return position;
  if (code >= 48 && code <= 57) return 10;
  if (code >= 65 && code <= 90) return 12;
  if (code >= 97 && code <= 122) return 13;
  if (code >= 160 && code <= 223) return 14;
  return 15;
}

// The four value ranges give classes 1 to 4 without decoding. Any other pair is decoded to test
// the katakana lists, and a pair that decodes to more or fewer than one character is class 7.
int doubleBytePosition(quint16 sjis) {
  if (sjis >= 0x824F && sjis <= 0x8259) return 1;
  if (sjis >= 0x8260 && sjis <= 0x8279) return 2;
  if (sjis >= 0x8281 && sjis <= 0x829A) return 3;
  if (sjis >= 0x829F && sjis <= 0x82F1) return 4;
  QByteArray bytes;
  bytes.append(static_cast<char>(sjis >> 8)).append(static_cast<char>(sjis & 0xFF));
  const QString character = fromCp932(bytes);
  if (character.size() == 1) {
    if (kPlainKatakana.contains(character[0])) return 5;
    if (kMarkedKatakana.contains(character[0])) return 6;
  }
  return 7;
}

// A mask shorter than the position admits nothing. Positions are 1-based, so position 15 reads
// mask[14].
bool admits(const QString& mask, int position) {
  return position <= mask.size() && mask[position - 1] == QLatin1Char('1');
}

bool admitted(const QString& singleByteMask, const QString& doubleByteMask, KeyClass keyClass) {
  return admits(keyClass.doubleByte ? doubleByteMask : singleByteMask, keyClass.position);
}

}  // namespace

KeyClass classifyKeyCode(qint16 keyCode) {
  // A negative code is read back as its unsigned two-byte value, e.g. -32177 becomes 0x824F, a
  // full-width digit, class 1.
  if (keyCode < 0) return {true, doubleBytePosition(static_cast<quint16>(keyCode))};
  return {false, singleBytePosition(keyCode)};
}

KeyClass classifyCharacter(char32_t character) {
  // ASCII goes by its own code, so control codes such as 8 and 13 reach their classes without
  // conversion.
  if (character < 0x80) return {false, singleBytePosition(static_cast<int>(character))};
  const QString text = QString::fromUcs4(&character, 1);
  const QByteArray bytes = toCp932(text);
  if (bytes.size() == 2)
    return {true, doubleBytePosition(static_cast<quint16>((static_cast<quint8>(bytes[0]) << 8) |
                                                          static_cast<quint8>(bytes[1])))};
  // One byte: a half-width katakana or sign; anything else came back as the replacement
  // '?' of a character the code page lacks.
  if (bytes.size() == 1 && bytes[0] != '?')
    return {false, singleBytePosition(static_cast<quint8>(bytes[0]))};
  // A character the code page cannot write, or any other conversion length, falls into double-byte
  // class 7.
  return {true, 7};
}

bool isKeyAdmitted(const QString& singleByteMask, const QString& doubleByteMask, qint16 keyCode) {
  if (keyCode == kCtrlC || keyCode == kCtrlV) return true;
  return admitted(singleByteMask, doubleByteMask, classifyKeyCode(keyCode));
}

bool isCharacterAdmitted(const QString& singleByteMask, const QString& doubleByteMask,
                         char32_t character) {
  if (character == static_cast<char32_t>(kCtrlC) || character == static_cast<char32_t>(kCtrlV))
    return true;
  return admitted(singleByteMask, doubleByteMask, classifyCharacter(character));
}

bool FilterKeyPress(const QString& singleByteMask, const QString& doubleByteMask, qint16& keyCode) {
  // The return value carries no decision; only the zeroed keyCode tells the caller the key was
  // refused.
  if (!isKeyAdmitted(singleByteMask, doubleByteMask, keyCode)) keyCode = 0;
  return true;
}

}  // namespace bv
