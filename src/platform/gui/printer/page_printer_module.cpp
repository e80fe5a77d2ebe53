// The printer module's entry: a window's pages printed with Qt Print Support.
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/gui/page_printer.h"
#include "platform/printing.h"

namespace bv::printing {

namespace {

class QtPagePrinter : public PagePrinter {
 public:
  // With filesOnly the null QPrinterInfo sends the job to a PDF file even when a default printer
  // exists.
  PrintedPage print(const PageJob& job) override {
    QPrinter printer(QPrinter::HighResolution);
    const QPrinterInfo info = job.filesOnly ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    PrintedPage page;
    if (info.isNull()) {
      // The folder is made before pageFile is asked for; if it cannot be made, the folder is named
      // as what failed.
      if (!QDir().mkpath(job.printFolder)) return {PrintOutcome::Failed, QString(), job.printFolder};
      page.file = job.pageFile();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(page.file);
    } else {
      printer.setPrinterName(info.printerName());
    }
    // failedAt is set before printing starts, so each early return below carries it with the
    // default outcome, Failed.
    page.failedAt = page.file.isEmpty() ? info.printerName() : page.file;
    printer.setDocName(job.docName);
    printer.setPageOrientation(job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) return page;
    for (qsizetype i = 0; i < job.images.size(); ++i) {
      if (i > 0 && !printer.newPage()) return page;
      const QPixmap& image = job.images[i];
      const QRectF target = PageImageRect(image.deviceIndependentSize(), printer.resolution(), job.zoomPercent,
                                          printer.pageRect(QPrinter::DevicePixel).size());
      painter.drawPixmap(target, image, QRectF(image.rect()));
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) return page;
    page.outcome = page.file.isEmpty() ? PrintOutcome::Printed : PrintOutcome::SavedToFile;
    return page;
  }
};

}  // namespace

}  // namespace bv::printing

// The module exports one printer, a static made at the first call; every call returns that same
// object.
extern "C" __attribute__((visibility("default"))) bv::printing::PagePrinter* bv_page_printer() {
  static bv::printing::QtPagePrinter printer;
  return &printer;
}
