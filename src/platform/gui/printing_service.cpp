/*
 * Carries a print from the program to the printer module. PrintPages has printPages build a
 * PageJob from the run's settings, the files-only switch and the print folder, and hand it to the
 * module's printer while a WorkScope is held. PrintPages then turns the outcome into a message and
 * a PrintResult. The module is loaded at the first print only. g_filesOnly is shared between
 * setFilesOnly and every job built after it.
 */
#include "platform/gui/printing_service.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/program_module.h"
#include "platform/work_scope.h"

namespace bv::printing {

namespace {

// Starts false, so a job goes to the default printer whenever one is installed.
bool g_filesOnly = false;

PagePrinter* pagePrinter() {
  // A function-local static is set up once, at the first call, so the module's load is tried only
  // once and its result serves every later print.
  static const LoadedModule<PagePrinter> module =
      LoadModuleObject<PagePrinter>(kPrintModuleFile, kPrintModuleEntry);
  return module.object;
}

// Makes the pages as work (under the work's wait cursor); the messages come after it.
PrintedPage printPages(const QList<QPixmap>& pages, const QString& windowName) {
  // The scope lives until the return, so the wait cursor covers both the module's load and the
  // printing; the messages in PrintPages come after it has ended.
  const WorkScope work;
  PagePrinter* printer = pagePrinter();
  // A default PrintedPage is Failed with an empty failedAt, so the message names no printer or
  // file.
  if (!printer) return {};
  const PrintSettings& s = settings();
  PageJob job;
  job.images = pages;
  job.docName = windowName;
  job.landscape = s.orientation == Orientation::Landscape;
  job.zoomPercent = s.zoomPercent;
  job.filesOnly = g_filesOnly;
  job.printFolder = printFolder();
  // The lambda holds windowName by reference, so it must be called while printPages runs, as
  // print(job) below does it.
  job.pageFile = [&windowName] { return pageFilePath(clock::now(), windowName); };
  return printer->print(job);
}

}  // namespace

void setFilesOnly(bool on) { g_filesOnly = on; }
bool filesOnly() { return g_filesOnly; }

PrintResult PrintImage(const QPixmap& image, const QString& windowName) {
  return PrintPages({image}, windowName);
}

PrintResult PrintPages(const QList<QPixmap>& pages, const QString& windowName) {
  const PrintedPage page = printPages(pages, windowName);
  switch (page.outcome) {
    case PrintOutcome::Failed:
      // A path line is added only when failedAt names something. With no module, the text stands
      // alone.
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

}  // namespace bv::printing
