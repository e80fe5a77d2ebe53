#pragma once
// The watchdog of a random-input run: the driver beats at every turn of the event loop it
// sees; when no beat comes for the limit (one event's handler holding the loop, a wait that
// lets no events through), a thread of its own writes what was done last and ends the
// process, so that a run never hangs.
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace bv::test {

class EventWatchdog {
 public:
  // lastWords gives the text written before the end (read on the watchdog's thread:
  // it must only read what the driver has flushed, see RandomInputDriver).
  EventWatchdog(int limitMs, std::function<QString()> lastWords);
  ~EventWatchdog();
  void beat();

 private:
  void watch();
  const int limitMs_;
  std::function<QString()> lastWords_;
  std::atomic<qint64> lastBeatMs_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace bv::test
