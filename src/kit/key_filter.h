#pragma once
// The key filter of the numeric and text boxes. A typed character falls into one class;
// two mask texts say which classes a box admits: position n of the single-byte mask
// (15 characters) admits single-byte class n, position n of the double-byte mask
// (7 characters) double-byte class n, when it holds the digit 1. A missing position, or
// any other character there, does not admit. Ctrl+C and Ctrl+V are always admitted.
//
// Single-byte classes: 1 backspace, 2 carriage return, 3 escape, 4 "*", 5 "+", 6 ",",
// 7 "-", 8 ".", 9 "/", 10 digits, 11 ":", 12 capitals A-Z, 13 small letters a-z,
// 14 half-width katakana and signs (codes 160-223), 15 any other single-byte code.
// Double-byte classes: 1 full-width digits, 2 full-width capitals, 3 full-width small
// letters, 4 hiragana, 5 plain katakana, 6 katakana with voiced or semi-voiced marks and the
// rare katakana (ヮヰヱヴヵヶ), 7 any other double-byte character.
//
// Key codes are those of the code page 932 keyboard input: a single-byte character is its
// byte (0 to 255); a double-byte character is its two-byte Shift_JIS value read as a
// signed 16-bit number, so always negative.
#include <QString>
#include <QtGlobal>

namespace bv {

// The masks of every numeric entry box: backspace and the digits 0-9 only.
inline const QString kNumericSingleByteMask = QStringLiteral("100000000100000");
inline const QString kNumericDoubleByteMask = QStringLiteral("0000000");

struct KeyClass {
  bool doubleByte = false;
  int position = 15;  // 1-based position in the single-byte or double-byte mask
};

KeyClass classifyKeyCode(qint16 keyCode);
// Class of a character as the toolkit delivers it (Unicode): the class of its code page 932
// form; a character that code page 932 cannot write is an "other double-byte character".
KeyClass classifyCharacter(char32_t character);

bool isKeyAdmitted(const QString& singleByteMask, const QString& doubleByteMask, qint16 keyCode);
bool isCharacterAdmitted(const QString& singleByteMask, const QString& doubleByteMask,
                         char32_t character);

// Leaves an admitted key code unchanged and sets any other to 0 (the key is discarded).
// Always returns true.
bool FilterKeyPress(const QString& singleByteMask, const QString& doubleByteMask, qint16& keyCode);

}  // namespace bv
