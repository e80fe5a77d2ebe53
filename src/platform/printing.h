#pragma once
// What every print of the program shares: one set of print settings for the whole run
// (page orientation and zoom), kept from one print to the next as a printer keeps them,
// the place of a window's image on the page, and the files that stand in for pages when
// the computer has no printer. The printing itself (Qt Print Support) is in
// platform/gui/printing_service.h.
#include <QDateTime>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <algorithm>

namespace bv::printing {

enum class Orientation { Portrait = 1, Landscape = 2 };

// The zoom a print accepts, in percent of the normal size.
inline constexpr int kMinZoomPercent = 10;
inline constexpr int kMaxZoomPercent = 400;

struct PrintSettings {
  Orientation orientation = Orientation::Portrait;
  int zoomPercent = 100;
};

// The run's settings (one for the whole program run).
PrintSettings& settings();
void resetSettings();

// Sets the zoom from a typed text read as a whole number of percent ("100" prints at full
// size). A text that is no whole number, or a value outside kMinZoomPercent to
// kMaxZoomPercent, leaves the zoom as it was: false.
bool setZoomFromText(const QString& text);

// A window's image on the page: a pixel of the screen is 15 twips (1/96 inch), times the
// zoom, from the top left of the printable area. An image that would run past the printable
// area (`printable`, its size) is shrunk, its proportions kept, until it fits: a print is one
// page and shows the whole window. The rectangle is in the page's device pixels at the given
// resolution (dots per inch).
inline QRectF PageImageRect(const QSizeF& imagePixels, int resolutionDpi, int zoomPercent, const QSizeF& printable) {
  double scale = resolutionDpi / 96.0 * zoomPercent / 100.0;
  if (imagePixels.width() > 0) scale = std::min(scale, printable.width() / imagePixels.width());
  if (imagePixels.height() > 0) scale = std::min(scale, printable.height() / imagePixels.height());
  return QRectF(0, 0, imagePixels.width() * scale, imagePixels.height() * scale);
}

// The folder "Print" of the program folder, where pages go without a printer.
QString printFolder();
// The file of a page printed without a printer: "Print/yyyyMMdd-hhmmss-<window>.pdf",
// with "-2", "-3" ... before the extension when such a file exists already.
QString pageFilePath(const QDateTime& at, const QString& windowName);

}  // namespace bv::printing
