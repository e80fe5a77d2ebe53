#pragma once
// An event filter on the whole application for as long as the object lives: the
// subclass's eventFilter sees every event of every object first.
#include <QObject>

namespace bv {

class ApplicationEventFilter : public QObject {
 public:
  ApplicationEventFilter();
  ~ApplicationEventFilter() override;
  ApplicationEventFilter(const ApplicationEventFilter&) = delete;
  ApplicationEventFilter& operator=(const ApplicationEventFilter&) = delete;
};

}  // namespace bv
