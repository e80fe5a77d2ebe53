#pragma once
// Reads kept while a hold lives: a pass or a race that asks for the same rows many times,
// while nothing writes them, reads each once. Holds nest; the outermost one's end forgets
// what was kept. A read that raises keeps nothing.
#include <QHash>

namespace bv {

template <class Key, class Value>
class HeldReads {
 public:
  class Hold {
   public:
    explicit Hold(HeldReads& reads) : reads_(reads) { ++reads_.depth_; }
    ~Hold() {
      if (--reads_.depth_ == 0) reads_.kept_.clear();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    HeldReads& reads_;
  };

  // The value kept under key while a hold lives, or read now (and kept while one lives).
  template <class Read>
  Value get(const Key& key, Read read) {
    if (depth_ == 0) return read();
    if (const auto it = kept_.constFind(key); it != kept_.constEnd()) return *it;
    Value value = read();
    kept_.insert(key, value);
    return value;
  }

 private:
  int depth_ = 0;
  QHash<Key, Value> kept_;
};

}  // namespace bv
