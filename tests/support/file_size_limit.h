#pragma once
// A full disk for every user, root included: while it lives, writes to any file of this
// process beyond the size given fail (EFBIG; SIGXFSZ is ignored), and a write that crosses
// it stops short there.
#include <signal.h>
#include <sys/resource.h>

namespace bv::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(long long bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, SIG_IGN);
    rlimit full = before_;
    full.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, SIG_DFL);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
};

}  // namespace bv::test
