#pragma once
// The pages of a PDF file written by the program's printer: their number and their sizes
// in points, read from the page objects; the images drawn on them, and where on the pages
// they are drawn.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <cstdlib>

namespace bv::test {

// A PDF file's bytes (empty when it cannot be read).
inline QByteArray pdfBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QList<QSizeF> pdfPageSizes(const QString& path) {
  const QString text = QString::fromLatin1(pdfBytes(path));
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

// The bytes of the stream that begins at `from` (after its "stream" line), up to "endstream".
inline QByteArray pdfStream(const QByteArray& pdf, qsizetype from) {
  const qsizetype to = pdf.indexOf("endstream", from);
  return to < 0 ? QByteArray() : pdf.mid(from, to - from);
}

// A stream compressed with zlib (FlateDecode), unpacked. qUncompress takes the zlib stream
// after the size it unpacks to (4 bytes, big-endian), and grows its buffer past a size too
// small as it must.
inline QByteArray inflated(const QByteArray& stream, quint32 size) {
  QByteArray sized(4, '\0');
  for (int i = 0; i < 4; ++i) sized[i] = static_cast<char>((size >> (24 - 8 * i)) & 0xff);
  return qUncompress(sized + stream);
}

// The images drawn on the pages of a PDF file written by the program's printer, as its image
// objects hold them: JPEG streams (DCTDecode), or RGB bytes compressed with zlib
// (FlateDecode).
inline QList<QImage> pdfImages(const QString& path) {
  const QByteArray pdf = pdfBytes(path);
  QList<QImage> images;
  static const QRegularExpression object(QStringLiteral(
      R"(/Subtype\s*/Image(?![a-zA-Z])[^>]*?/Width\s+(\d+)[^>]*?/Height\s+(\d+)[^>]*?/Filter\s*/(\w+)[^>]*?>>\s*stream\r?\n)"),
      QRegularExpression::DotMatchesEverythingOption);
  const QString text = QString::fromLatin1(pdf);
  for (auto it = object.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    const QByteArray data = pdfStream(pdf, m.capturedEnd());
    const int width = m.captured(1).toInt();
    const int height = m.captured(2).toInt();
    if (m.captured(3) == QLatin1String("DCTDecode")) {
      images.append(QImage::fromData(data, "JPEG"));
    } else if (m.captured(3) == QLatin1String("FlateDecode")) {
      const quint32 size = static_cast<quint32>(width) * static_cast<quint32>(height) * 3;
      const QByteArray rgb = inflated(data, size);
      if (rgb.size() < static_cast<qsizetype>(size)) continue;
      images.append(QImage(reinterpret_cast<const uchar*>(rgb.constData()), width, height, width * 3,
                           QImage::Format_RGB888).copy());
    }
  }
  return images;
}

// Where the images are drawn on the pages of a PDF file written by the program's printer,
// in the order drawn: each image's rectangle in points, in the page's own coordinates (the
// origin at the bottom left). Read from the pages' content streams (compressed with zlib,
// FlateDecode, or not): an image is the unit square mapped by the transformations in force
// (cm, saved by q and restored by Q) where it is drawn (Do).
inline QList<QRectF> pdfImagePlacements(const QString& path) {
  const QByteArray pdf = pdfBytes(path);
  QList<QRectF> placements;
  static const QRegularExpression contents(QStringLiteral(R"(/Contents\s+(\d+)\s+0\s+R)"));
  const QString text = QString::fromLatin1(pdf);
  for (auto it = contents.globalMatch(text); it.hasNext();) {
    const QRegularExpression object(QStringLiteral(R"((?<![0-9])%1\s+0\s+obj\s*<<([^>]*)>>\s*stream\r?\n)")
                                        .arg(it.next().captured(1)));
    const auto m = object.match(text);
    if (!m.hasMatch()) continue;
    QByteArray stream = pdfStream(pdf, m.capturedEnd());
    if (m.captured(1).contains(QLatin1String("/FlateDecode")))
      stream = inflated(stream, static_cast<quint32>(stream.size()) * 16 + 4096);
    QTransform ctm;
    QList<QTransform> saved;
    QList<double> operands;
    for (const QByteArray& token : stream.simplified().split(' ')) {
      bool number = false;
      const double value = token.toDouble(&number);
      if (number) {
        operands.append(value);
        continue;
      }
      if (token == "q") {
        saved.append(ctm);
      } else if (token == "Q" && !saved.isEmpty()) {
        ctm = saved.takeLast();
      } else if (token == "cm" && operands.size() >= 6) {
        const qsizetype k = operands.size() - 6;
        ctm = QTransform(operands[k], operands[k + 1], operands[k + 2], operands[k + 3], operands[k + 4],
                         operands[k + 5]) *
              ctm;
      } else if (token == "Do") {
        placements.append(ctm.mapRect(QRectF(0, 0, 1, 1)));
      }
      if (!token.startsWith('/')) operands.clear();
    }
  }
  return placements;
}

// The mean difference of two images of one size, per colour channel (0 to 255): a picture
// and the same picture as a page's compression keeps it differ by a few.
inline double meanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB888);
  const QImage y = b.convertToFormat(QImage::Format_RGB888);
  if (x.size() != y.size() || x.isNull()) return 255;
  double difference = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return difference / (3.0 * x.width() * x.height());
}

}  // namespace bv::test
