#pragma once
// The duplicate tests of the day store's writers, answered from an index instead of a scan
// of every held line: "an equal line is held" and "a held line begins with this key".
// The index is built on the first question (a load that nobody appends to pays nothing)
// and kept true as lines are added, so a run of appends costs the same per line however
// many lines the file holds. The prefix index of a key length is built on the first key of
// that length (the course lines all use keys of eight characters).
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace bv {

class HeldLines {
 public:
  // The held lines are these (the index is built when first asked).
  void reset(const QStringList& lines);
  void add(const QString& line);
  bool holds(const QString& line) const;
  // Whether a held line begins with key (an empty key: whether any line is held).
  bool holdsKey(const QString& key) const;

 private:
  void build() const;

  mutable QStringList pending_;  // lines not indexed yet
  mutable QSet<QString> lines_;
  mutable QHash<qsizetype, QSet<QString>> prefixes_;  // by key length
};

}  // namespace bv
