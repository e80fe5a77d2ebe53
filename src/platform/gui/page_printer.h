#pragma once
// The printer of a window's pages, in the printer module beside the program ("brevant2-print.so",
// built on Qt Print Support from platform/gui/printer/), which printing_service loads at the
// first print: a start that prints nothing does not load Qt Print Support.
#include <QList>
#include <QPixmap>
#include <QString>
#include <functional>

namespace bv::printing {

struct PageJob {
  QList<QPixmap> images;  // one page each, printed at its screen size times the zoom
  QString docName;     // the window's name
  bool landscape = false;
  int zoomPercent = 100;
  bool filesOnly = false;  // a file even when a printer is installed
  QString printFolder;     // made when a file stands in for the page
  std::function<QString()> pageFile;  // the file, asked for once the folder is there
};

enum class PrintOutcome { Printed, SavedToFile, Failed };

struct PrintedPage {
  PrintOutcome outcome = PrintOutcome::Failed;
  QString file;      // the file written in place of the pages
  QString failedAt;  // the printer or the file that failed
};

class PagePrinter {
 public:
  virtual ~PagePrinter() = default;
  // The pages, as one document, on the system's default printer, or in a PDF file when
  // there is none.
  virtual PrintedPage print(const PageJob& job) = 0;
};

// The module's file name, and the name of the function it exports that returns its printer.
inline constexpr char kPrintModuleFile[] = "brevant2-print.so";
inline constexpr char kPrintModuleEntry[] = "bv_page_printer";

}  // namespace bv::printing
