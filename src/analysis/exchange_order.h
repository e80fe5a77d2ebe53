#pragma once
// The analyses' order by exchange: positions 0 to n-1 start in index order; for i = 0 to
// n-2 and j = i+1 to n-1 the entries at i and j change places, with all their keys, when
// the entry at j comes first. The procedure is not stable: entries with equal keys come
// out as the exchanges leave them, which the analyses' results depend on, so no library
// sort may stand in for it.
#include <cstddef>
#include <iterator>
#include <utility>

namespace bv {

// entries: an array, vector or span of the entries, ordered in place. comesFirst(a, b):
// true when entry a is to stand before entry b.
template <typename Entries, typename ComesFirst>
void ExchangeOrder(Entries&& entries, ComesFirst comesFirst) {
  const std::size_t n = std::size(entries);
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (comesFirst(entries[j], entries[i])) std::swap(entries[i], entries[j]);
}

}  // namespace bv
