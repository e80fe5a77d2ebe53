#pragma once
// The processor time of the benchmark's thread, and medians of it over repeated runs.
#include <time.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace bv::bench {

// The processor time of this thread (user and system, ms): unlike the wall clock it does
// not count the time other programs of a busy machine take the processor away.
inline double threadMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Median of the processor times (ms) of reps runs of f, after a warm-up run (caches and
// allocator) that is not counted.
inline double medianMs(int reps, const std::function<void()>& f) {
  std::vector<double> times;
  f();
  for (int i = 0; i < reps; ++i) {
    const double start = threadMs();
    f();
    times.push_back(threadMs() - start);
  }
  return median(times);
}

}  // namespace bv::bench
