#include "betting/page_text.h"

#include <algorithm>

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "betting/page_tags.h"
#include "platform/codec.h"

namespace bv {

namespace {

constexpr const char* kCp932 = "windows-31j";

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
    return kCp932;
  return charset;
}

bool isCp932LeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Where each character of the code page 932 text begins in its bytes: a lead byte and
// the byte after it make one character, every other byte one. Empty when the text does
// not have one character for each (the decoder did something else).
QList<qsizetype> cp932Starts(const QByteArray& bytes, qsizetype characters) {
  QList<qsizetype> starts;
  starts.reserve(characters + 1);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    starts.append(i);
    if (isCp932LeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size()) ++i;
  }
  starts.append(bytes.size());
  return starts.size() == characters + 1 ? starts : QList<qsizetype>();
}

// The same for any charset: the bytes are given to a decoder one by one, and the
// characters a byte completes begin where the bytes after the last completed one began
// (a second character of one group, a surrogate's low half, begins at the group's end).
// Empty when the characters so made are not the text.
QList<qsizetype> decodedStarts(const QByteArray& bytes, const QByteArray& charset, const QString& text) {
  QStringDecoder decoder(charset.constData());
  QList<qsizetype> starts;
  starts.reserve(text.size() + 1);
  QString made;
  qsizetype groupStart = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const QString out = decoder.decode(QByteArrayView(bytes.constData() + i, 1));
    for (qsizetype k = 0; k < out.size(); ++k) starts.append(k == 0 ? groupStart : i + 1);
    if (!out.isEmpty()) groupStart = i + 1;
    made += out;
  }
  starts.append(bytes.size());
  return made == text && starts.size() == text.size() + 1 ? starts : QList<qsizetype>();
}

}  // namespace

ServicePage ServicePage::fromText(const QString& text) {
  return DecodePage(toCp932(text), "text/html; charset=windows-31j").value_or(ServicePage());
}

QByteArray ServicePage::bytesOf(qsizetype from, qsizetype length) const {
  const qsizetype size = text_.size();
  from = std::clamp<qsizetype>(from, 0, size);
  const qsizetype to = std::clamp<qsizetype>(from + std::max<qsizetype>(length, 0), from, size);
  return bytes_.mid(starts_[from], starts_[to] - starts_[from]);
}

std::optional<ServicePage> DecodePage(const QByteArray& body, const QByteArray& contentType) {
  QByteArray charset = charsetIn(contentType);
  if (charset.isEmpty()) {
    static const QRegularExpression meta(QStringLiteral("<meta[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    auto it = meta.globalMatch(QString::fromLatin1(body.left(4096)));
    while (charset.isEmpty() && it.hasNext()) charset = charsetIn(it.next().captured(0).toLatin1());
  }
  const QByteArray name = converterName(charset);
  QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
  if (!decoder.isValid()) return std::nullopt;
  ServicePage page;
  page.text_ = decoder.decode(body);
  if (decoder.hasError()) return std::nullopt;
  page.bytes_ = body;
  page.starts_ = name == kCp932 ? cp932Starts(body, page.text_.size()) : QList<qsizetype>();
  if (page.starts_.isEmpty()) page.starts_ = decodedStarts(body, name, page.text_);
  // A page whose values could not be told apart by their bytes is not taken.
  if (page.starts_.isEmpty()) return std::nullopt;
  return page;
}

QString MaskPageSecrets(const QString& page, const QStringList& secrets) {
  QString out;
  qsizetype done = 0;
  for (const PageTag& tag : ReadTags(page)) {
    if (tag.name.compare(QLatin1String("input"), Qt::CaseInsensitive) != 0) continue;
    bool masked = false;
    for (const TagAttribute& a : tag.attributes) {
      if (a.name.compare(QLatin1String("type"), Qt::CaseInsensitive) != 0 || !a.hasValue) continue;
      const QString type = page.mid(a.valueStart, a.valueLength).trimmed();
      masked = masked || type.compare(QLatin1String("hidden"), Qt::CaseInsensitive) == 0 ||
               type.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
    }
    if (!masked) continue;
    for (const TagAttribute& a : tag.attributes) {
      if (a.name.compare(QLatin1String("value"), Qt::CaseInsensitive) != 0 || !a.hasValue) continue;
      out += page.mid(done, a.rawStart - done) + QStringLiteral("\"*\"");
      done = a.rawEnd;
    }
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
