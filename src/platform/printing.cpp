/*
 * Holds the print settings shared by the whole program and names the PDF files that pages are
 * printed to, in a Print folder under the application folder.
 */
#include "platform/printing.h"

#include <QDir>
#include <QFileInfo>

#include "platform/app_paths.h"
#include "platform/number_text.h"

namespace bv::printing {

PrintSettings& settings() {
  static PrintSettings s;
  return s;
}

void resetSettings() { settings() = PrintSettings{}; }

// Only ASCII digits pass, so signs, fractions and inner blanks are refused. A value outside
// kMinZoomPercent..kMaxZoomPercent leaves the zoom unchanged and returns false.
bool setZoomFromText(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (!c.isDigit() || c.unicode() > 0x7F) return false;
  const std::optional<qint32> v = readWholeNumber(t);
  if (!v || *v < kMinZoomPercent || *v > kMaxZoomPercent) return false;
  settings().zoomPercent = *v;
  return true;
}

QString printFolder() { return QDir(paths::appFolder()).filePath(QStringLiteral("Print")); }

// The name is the stamp, a '-' and the window name. If that file exists, -2, -3 and so on are
// tried until a free name is found, so a second page printed in the same second gets -2.
QString pageFilePath(const QDateTime& at, const QString& windowName) {
  const QString stem = QDir(printFolder()).filePath(
      at.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('-') + windowName);
  QString path = stem + QStringLiteral(".pdf");
  for (int n = 2; QFileInfo::exists(path); ++n)
    path = stem + QStringLiteral("-%1.pdf").arg(n);
  return path;
}

}  // namespace bv::printing
