#pragma once
// An answer of the betting service as a page: its bytes as they came and their text, and
// the copy of it kept on disk.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bv {

// The bytes of an answer and the text they decode to. Each character of the text knows
// the bytes it was decoded from, so that a value read from the text goes back to the
// service as the very bytes the service sent (code page 932 gives some characters two
// codes: decoding and encoding again would send the other one).
class ServicePage {
 public:
  ServicePage() = default;
  // A page made from text, as code page 932 bytes (pages made by the program itself).
  static ServicePage fromText(const QString& text);

  const QString& text() const { return text_; }
  const QByteArray& bytes() const { return bytes_; }
  bool isEmpty() const { return bytes_.isEmpty(); }
  // The bytes of the characters from..from+length-1 of the text (0-based), clipped to
  // the text.
  QByteArray bytesOf(qsizetype from, qsizetype length) const;

 private:
  friend std::optional<ServicePage> DecodePage(const QByteArray&, const QByteArray&);
  QByteArray bytes_;
  QString text_;
  // The byte where each character of the text begins, and after them the end.
  QList<qsizetype> starts_{0};
};

// The answer's page by the charset its Content-Type header names, else the charset of
// its meta tag, else code page 932 (the service's Shift_JIS). Nothing when the charset is
// unknown or the bytes do not decode in it.
std::optional<ServicePage> DecodePage(const QByteArray& body, const QByteArray& contentType);

// The page with the value of every hidden or password input field and every occurrence
// of the given secret values (the account's login data) replaced by "*". A tag is read as
// a browser reads it: its attributes one by one, a quoted value whole (a ">" inside
// quotes does not end the tag, and "value=" inside another attribute's value is that
// value's text).
QString MaskPageSecrets(const QString& page, const QStringList& secrets);

// Writes the masked page to the file as one record: a double quote, the text, a double
// quote, CR LF (code page 932), readable by the owner only. False when it failed.
bool WritePageCopy(const QString& path, const QString& maskedPage);

}  // namespace bv
