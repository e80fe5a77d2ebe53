/*
 * A thread wakes every 250 ms and measures the steady-clock time since the last beat, which the
 * driver's thread stores atomically. Once that quiet time reaches the limit, the thread writes the
 * last words to standard error and aborts the process. The destructor sets stop_ under the mutex
 * and notifies, so the wait returns true and join ends.
 */
#include "random_input/event_watchdog.h"

#include <chrono>
#include <cstdlib>

#include "random_input/action_log.h"

namespace bv::test {

namespace {
qint64 steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

EventWatchdog::EventWatchdog(int limitMs, std::function<QString()> lastWords)
    : limitMs_(limitMs), lastWords_(std::move(lastWords)), lastBeatMs_(steadyMs()) {
  // The thread starts after lastBeatMs_ is set, so the first check measures from construction.
  thread_ = std::thread([this] { watch(); });
}

EventWatchdog::~EventWatchdog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void EventWatchdog::beat() { lastBeatMs_.store(steadyMs()); }

void EventWatchdog::watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  // wait_for returns true only once stop_ is set, so every wakeup while false runs one check.
  while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return stop_; })) {
    const qint64 quiet = steadyMs() - lastBeatMs_.load();
    if (quiet < limitMs_) continue;
    ActionLog::toStandardError(
        QStringLiteral("random input: FAILED: no event for %1 s (an event's handler held the loop)\n%2")
            .arg(quiet / 1000)
            .arg(lastWords_()));
    std::abort();
  }
}

}  // namespace bv::test
