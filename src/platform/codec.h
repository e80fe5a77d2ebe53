#pragma once
// Conversion between the program's text (QString, UTF-16) and the code page 932 bytes
// of the files and records it shares with the racing-data service and older installs.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace bv {

// Code page 932 bytes to text. Every byte below 0x80 is its ASCII character (control
// characters included), 0xA1 to 0xDF a half-width katakana, a lead byte with its second
// byte one character. Each byte that does not decode (0x80, 0xA0, 0xFD to 0xFF, a lead byte
// without a valid second byte, the file's last byte among them) becomes one U+FFFD, and the
// byte after a lead byte that it does not complete is read on its own; a pair that stands
// for no character becomes one U+FFFD. So no byte outside ASCII ever reads as ASCII, and a
// CR or LF byte is always a line end.
QString fromCp932(const QByteArray& bytes);
// Text to code page 932 bytes. Each character that code page 932 lacks (one beyond U+FFFF,
// a lone surrogate, U+FFFD among them) becomes one '?'; ASCII characters are their bytes.
QByteArray toCp932(const QString& text);
// True when every byte stands for itself in code page 932 (printable ASCII, tab, CR, LF),
// so that the text is the bytes taken one by one as characters.
bool isPlainCp932(QByteArrayView bytes);
// Number of code page 932 bytes the text takes (a kanji counts two, a half-width kana one).
int cp932Length(const QString& text);

}  // namespace bv
