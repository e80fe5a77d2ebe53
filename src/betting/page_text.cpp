#include "betting/page_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/codec.h"

namespace bv {

namespace {

QByteArray charsetIn(const QByteArray& text) {
  static const QRegularExpression re(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                     QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(QString::fromLatin1(text));
  return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// The service's Shift_JIS is code page 932 in every one of its spellings.
QByteArray converterName(QByteArray charset) {
  charset = charset.toLower();
  if (charset.isEmpty() || charset == "shift_jis" || charset == "shift-jis" ||
      charset == "sjis" || charset == "x-sjis" || charset == "ms_kanji" ||
      charset == "cp932" || charset == "windows-31j" || charset == "ms932")
    return "windows-31j";
  return charset;
}

}  // namespace

std::optional<QString> DecodePage(const QByteArray& body, const QByteArray& contentType) {
  QByteArray charset = charsetIn(contentType);
  if (charset.isEmpty()) {
    static const QRegularExpression meta(QStringLiteral("<meta[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    auto it = meta.globalMatch(QString::fromLatin1(body.left(4096)));
    while (charset.isEmpty() && it.hasNext()) charset = charsetIn(it.next().captured(0).toLatin1());
  }
  QStringDecoder decoder(converterName(charset).constData(), QStringConverter::Flag::Stateless);
  if (!decoder.isValid()) return std::nullopt;
  QString text = decoder.decode(body);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

QString MaskPageSecrets(const QString& page, const QStringList& secrets) {
  static const QRegularExpression input(QStringLiteral("<input\\b[^>]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression hidden(QStringLiteral("type\\s*=\\s*[\"']?hidden"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression value(
      QStringLiteral("(value\\s*=\\s*)(\"[^\"]*\"|'[^']*'|[^\\s>]*)"),
      QRegularExpression::CaseInsensitiveOption);
  QString out;
  qsizetype done = 0;
  auto it = input.globalMatch(page);
  while (it.hasNext()) {
    const auto m = it.next();
    QString tag = m.captured(0);
    if (tag.contains(hidden)) tag.replace(value, QStringLiteral("\\1\"*\""));
    out += page.mid(done, m.capturedStart() - done) + tag;
    done = m.capturedEnd();
  }
  out += page.mid(done);
  for (const QString& secret : secrets)
    if (!secret.isEmpty()) out.replace(secret, QStringLiteral("*"));
  return out;
}

bool WritePageCopy(const QString& path, const QString& maskedPage) {
  const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  QFile f(path);
  if (f.exists() && !f.setPermissions(ownerOnly)) return false;
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly)) return false;
  const QByteArray record = "\"" + toCp932(maskedPage) + "\"\r\n";
  return f.write(record) == record.size();
}

}  // namespace bv
