#pragma once
// An event filter on the whole application for as long as the object lives: the
// subclass's eventFilter sees every event of every object first.
#include <QCoreApplication>
#include <QObject>
#include <QPointer>

namespace bv {

class ApplicationEventFilter : public QObject {
 public:
  ApplicationEventFilter();
  ~ApplicationEventFilter() override;
  ApplicationEventFilter(const ApplicationEventFilter&) = delete;
  ApplicationEventFilter& operator=(const ApplicationEventFilter&) = delete;
};

// The one filter of type F of the application: made at the first call and owned by the
// application from then on (later calls give the same one).
template <typename F>
F& ApplicationFilterOnce() {
  static QPointer<F> filter;
  if (!filter) {
    filter = new F;
    filter->setParent(QCoreApplication::instance());
  }
  return *filter;
}

}  // namespace bv
