#pragma once
// Conversion between the program's text (QString, UTF-16) and the code page 932 bytes
// of the files and records it shares with the racing-data service and older installs.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace bv {

// Code page 932 bytes to text. Bytes that do not decode become U+FFFD.
QString fromCp932(const QByteArray& bytes);
// Text to code page 932 bytes. Characters that code page 932 lacks become '?'.
QByteArray toCp932(const QString& text);
// True when every byte stands for itself in code page 932 (printable ASCII, tab, CR, LF),
// so that the text is the bytes taken one by one as characters.
bool isPlainCp932(QByteArrayView bytes);
// Number of code page 932 bytes the text takes (a kanji counts two, a half-width kana one).
int cp932Length(const QString& text);

}  // namespace bv
