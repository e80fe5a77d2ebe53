#pragma once
// The text of an answer of the betting service, and the copy of it kept on disk.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace bv {

// The answer's text by the charset its Content-Type header names, else the charset of
// its meta tag, else code page 932 (the service's Shift_JIS). Nothing when the charset is
// unknown or the bytes do not decode in it.
std::optional<QString> DecodePage(const QByteArray& body, const QByteArray& contentType);

// The page with the value of every hidden input field and every occurrence of the given
// secret values replaced by "*".
QString MaskPageSecrets(const QString& page, const QStringList& secrets);

// Writes the masked page to the file as one record: a double quote, the text, a double
// quote, CR LF (code page 932), readable by the owner only. False when it failed.
bool WritePageCopy(const QString& path, const QString& maskedPage);

}  // namespace bv
