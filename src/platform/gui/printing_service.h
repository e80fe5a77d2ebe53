#pragma once
// The printer of the program: a window's image printed as one page, or a window's pages
// (a window whose lists hold more rows than it shows) as one document, with the run's settings (platform/printing.h) on the system's default printer. A
// computer without a printer gets a PDF file in the folder "Print" of the program folder
// instead, named by the time and the window, and one message names it. A print that
// fails gets a message. The mouse pointer shows the wait cursor while a page is made. The
// page itself is made by the printer module (page_printer.h), loaded at the first print; a
// print without it fails.
#include <QString>

#include "platform/gui/page_printer.h"

class QPixmap;

namespace bv::printing {

struct PrintResult {
  PrintOutcome outcome = PrintOutcome::Failed;
  // The PDF file written in place of the page (SavedToFile).
  QString filePath;
};

// Prints the image (its pixels at their screen size) on one page.
PrintResult PrintImage(const QPixmap& image, const QString& windowName);
// Prints each image on a page of its own, in order, as one document (one file).
PrintResult PrintPages(const QList<QPixmap>& pages, const QString& windowName);

// Pages go to PDF files even when a printer is installed (the tests, which never reach a
// printer).
void setFilesOnly(bool on);
bool filesOnly();

}  // namespace bv::printing
