#include "platform/gui/printing_service.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/printing.h"

namespace bv::printing {

namespace {

bool g_filesOnly = false;

struct Page {
  PrintOutcome outcome = PrintOutcome::Failed;
  QString file;
  QString failedAt;  // the printer or the file that failed
};

// Makes the page under the wait cursor; the messages come after it.
Page printPage(const QPixmap& image, const QString& windowName) {
  const WaitCursor wait;
  const PrintSettings& s = settings();
  QPrinter printer(QPrinter::HighResolution);
  const QPrinterInfo info = g_filesOnly ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
  Page page;
  if (info.isNull()) {
    if (!QDir().mkpath(printFolder())) return {PrintOutcome::Failed, QString(), printFolder()};
    page.file = pageFilePath(clock::now(), windowName);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(page.file);
  } else {
    printer.setPrinterName(info.printerName());
  }
  page.failedAt = page.file.isEmpty() ? info.printerName() : page.file;
  printer.setDocName(windowName);
  printer.setPageOrientation(s.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return page;
  const QRectF target =
      PageImageRect(image.deviceIndependentSize(), printer.resolution(), s.zoomPercent);
  painter.drawPixmap(target, image, QRectF(image.rect()));
  if (!painter.end() || printer.printerState() == QPrinter::Error) return page;
  page.outcome = page.file.isEmpty() ? PrintOutcome::Printed : PrintOutcome::SavedToFile;
  return page;
}

}  // namespace

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

void setFilesOnly(bool on) { g_filesOnly = on; }
bool filesOnly() { return g_filesOnly; }

PrintResult PrintImage(const QPixmap& image, const QString& windowName) {
  const Page page = printPage(image, windowName);
  switch (page.outcome) {
    case PrintOutcome::Failed:
      messages::show(QStringLiteral("印刷できませんでした。") +
                         (page.failedAt.isEmpty()
                              ? QString()
                              : QStringLiteral("\r\n") + QDir::toNativeSeparators(page.failedAt)),
                     MsgButtons::Ok, MsgIcon::Exclamation);
      return {PrintOutcome::Failed, QString()};
    case PrintOutcome::SavedToFile:
      messages::show(
          QStringLiteral("プリンターが見つからないため、印刷内容をファイルに保存しました。\r\n") +
          QDir::toNativeSeparators(page.file));
      return {PrintOutcome::SavedToFile, page.file};
    case PrintOutcome::Printed:
      break;
  }
  return {PrintOutcome::Printed, QString()};
}

PrintResult PrintWindowImage(QWidget* window, const QString& windowName) {
  if (!window) return {PrintOutcome::Failed, QString()};
  return PrintImage(window->grab(), windowName);
}

}  // namespace bv::printing
