#pragma once
// The duplicate tests of the day store's writers: "an equal line is held" and "a held line
// begins with this key". A day holds tens of thousands of lines and most loads are asked a
// few questions (a race's course lines, its bet list line): the first questions after a
// load are answered by a scan of the lines, and only a run of them (a download appending
// its lines one by one) builds the index, which is then kept true as lines are added, so
// that such a run costs the same per line however many lines the file holds. The prefix
// index of a key length is built the same way (the course lines all use keys of eight
// characters).
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace bv {

class HeldLines {
 public:
  // The held lines are these (indexed once questions about them come in a run).
  void reset(const QStringList& lines);
  void add(const QString& line);
  bool holds(const QString& line) const;
  // Whether a held line begins with key (an empty key: whether any line is held).
  bool holdsKey(const QString& key) const;

 private:
  // Questions answered by a scan before the index is built.
  static constexpr int kScansBeforeIndex = 8;
  void build() const;
  template <class Test>
  bool anyHeld(Test test) const;

  mutable QStringList pending_;  // lines not indexed yet
  mutable QSet<QString> lines_;
  mutable QHash<qsizetype, QSet<QString>> prefixes_;  // by key length
  mutable int scans_ = 0;
};

}  // namespace bv
