#pragma once
// The pages of a PDF file written by the program's printer: their number and their sizes
// in points, read from the page objects.
#include <QFile>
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

}  // namespace bv::test
