#pragma once
// Stands in for the desktop's browser during a random-input run: a web address the program
// opens (the maker's home page, the betting service's) is logged, and nothing leaves the
// machine.
#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include "random_input/action_log.h"

namespace bv::test {

class BrowserStandIn : public QObject {
  Q_OBJECT
 public:
  explicit BrowserStandIn(ActionLog& log) : log_(log) {
    for (const char* scheme : {"http", "https", "file", "mailto"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
  }
  ~BrowserStandIn() override {
    for (const char* scheme : {"http", "https", "file", "mailto"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

 public slots:
  void open(const QUrl& url) { log_.line(QStringLiteral("  browser: ") + url.toString()); }

 private:
  ActionLog& log_;
};

}  // namespace bv::test
