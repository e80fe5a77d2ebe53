#pragma once
// The pages of a PDF file written by the program's printer: their number and their sizes
// in points, read from the page objects; and the images drawn on them.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

namespace bv::test {

inline QList<QSizeF> pdfPageSizes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromLatin1(f.readAll());
  QList<QSizeF> sizes;
  static const QRegularExpression page(QStringLiteral(
      R"(/Type\s*/Page(?![a-zA-Z])[^>]*?/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s*\])"),
      QRegularExpression::DotMatchesEverythingOption);
  for (auto it = page.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    sizes.append(QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                        m.captured(4).toDouble() - m.captured(2).toDouble()));
  }
  return sizes;
}

inline bool isLandscape(const QSizeF& s) { return s.width() > s.height(); }

// The images drawn on the pages of a PDF file written by the program's printer, as its image
// objects hold them: JPEG streams (DCTDecode), or RGB bytes compressed with zlib
// (FlateDecode).
inline QList<QImage> pdfImages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray pdf = f.readAll();
  QList<QImage> images;
  static const QRegularExpression object(QStringLiteral(
      R"(/Subtype\s*/Image(?![a-zA-Z])[^>]*?/Width\s+(\d+)[^>]*?/Height\s+(\d+)[^>]*?/Filter\s*/(\w+)[^>]*?>>\s*stream\r?\n)"),
      QRegularExpression::DotMatchesEverythingOption);
  const QString text = QString::fromLatin1(pdf);
  for (auto it = object.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    const qsizetype from = m.capturedEnd();
    const qsizetype to = pdf.indexOf("endstream", from);
    if (to < 0) continue;
    const QByteArray data = pdf.mid(from, to - from);
    const int width = m.captured(1).toInt();
    const int height = m.captured(2).toInt();
    if (m.captured(3) == QLatin1String("DCTDecode")) {
      images.append(QImage::fromData(data, "JPEG"));
    } else if (m.captured(3) == QLatin1String("FlateDecode")) {
      // qUncompress takes the zlib stream after the size it unpacks to (4 bytes, big-endian).
      const quint32 size = static_cast<quint32>(width) * static_cast<quint32>(height) * 3;
      QByteArray sized(4, '\0');
      for (int i = 0; i < 4; ++i) sized[i] = static_cast<char>((size >> (24 - 8 * i)) & 0xff);
      const QByteArray rgb = qUncompress(sized + data);
      if (rgb.size() < static_cast<qsizetype>(size)) continue;
      images.append(QImage(reinterpret_cast<const uchar*>(rgb.constData()), width, height, width * 3,
                           QImage::Format_RGB888).copy());
    }
  }
  return images;
}

}  // namespace bv::test
