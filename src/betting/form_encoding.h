#pragma once
// Form encoding of the betting service's pages: the code page 932 bytes of a text, with
// the two bytes of a double-byte character kept together.
#include <QByteArray>
#include <QString>

namespace bv {

// "選　択" -> "%91%49%81%40%91%F0", "a b~/" -> "a+b%7E%2F", "" -> "".
QString EncodeFormValue(const QString& text);
// The same for bytes as they stand (a value read from a page, sent back as it came).
QString EncodeFormBytes(const QByteArray& bytes);

}  // namespace bv
