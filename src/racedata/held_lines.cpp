#include "racedata/held_lines.h"

namespace bv {

void HeldLines::reset(const QStringList& lines) {
  pending_ = lines;
  lines_.clear();
  prefixes_.clear();
  scans_ = 0;
}

void HeldLines::build() const {
  if (pending_.isEmpty()) return;
  lines_.reserve(lines_.size() + pending_.size());
  for (const QString& l : std::as_const(pending_)) {
    lines_.insert(l);
    for (auto it = prefixes_.begin(); it != prefixes_.end(); ++it) it->insert(l.left(it.key()));
  }
  pending_.clear();
}

template <class Test>
bool HeldLines::anyHeld(Test test) const {
  for (const QString& l : std::as_const(pending_))
    if (test(l)) return true;
  for (const QString& l : std::as_const(lines_))
    if (test(l)) return true;
  return false;
}

void HeldLines::add(const QString& line) {
  if (lines_.isEmpty() && prefixes_.isEmpty()) {
    pending_.append(line);  // no index yet: indexed with the rest when one is built
    return;
  }
  build();
  lines_.insert(line);
  for (auto it = prefixes_.begin(); it != prefixes_.end(); ++it) it->insert(line.left(it.key()));
}

bool HeldLines::holds(const QString& line) const {
  if (!pending_.isEmpty() && scans_ < kScansBeforeIndex) {
    ++scans_;
    return anyHeld([&line](const QString& l) { return l == line; });
  }
  build();
  return lines_.contains(line);
}

bool HeldLines::holdsKey(const QString& key) const {
  if (!prefixes_.contains(key.size()) && scans_ < kScansBeforeIndex) {
    ++scans_;
    // A line shorter than the key gives a shorter prefix, which never equals the key.
    return anyHeld([&key](const QString& l) { return QStringView(l).left(key.size()) == key; });
  }
  build();
  auto it = prefixes_.find(key.size());
  if (it == prefixes_.end()) {
    QSet<QString> prefixes;
    prefixes.reserve(lines_.size());
    for (const QString& l : std::as_const(lines_)) prefixes.insert(l.left(key.size()));
    it = prefixes_.insert(key.size(), prefixes);
  }
  // A line shorter than the key gives a shorter prefix, which never equals the key.
  return it->contains(key);
}

}  // namespace bv
