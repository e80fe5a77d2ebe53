#pragma once
// A link for the tests of the waits: a link store whose progress polls answer from a
// script (the last value repeats) and run a step at each poll (the clock moved on, the
// Cancel button pressed).
#include <QList>
#include <functional>

#include "platform/link_store.h"

namespace bv::test {

class ScriptedProgressLink : public LinkStore {
 public:
  using LinkStore::LinkStore;
  QList<int> progress;             // answers of the polls, in order; the last repeats
  std::function<void()> eachPoll;  // run at every poll
  int polls = 0;

  int GetDownloadProgress() override {
    LinkStore::GetDownloadProgress();  // noted in the calls
    if (eachPoll) eachPoll();
    const int i = std::min<int>(polls++, static_cast<int>(progress.size()) - 1);
    return progress.isEmpty() ? 0 : progress[i];
  }
};

}  // namespace bv::test
