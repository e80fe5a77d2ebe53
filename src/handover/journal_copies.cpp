#include "handover/journal_copies.h"

#include <QHash>

namespace bv::journal::copies {

using lines::FileLine;
using lines::LineRead;

QByteArray withoutLines(QByteArrayView file, const QList<int>& numbers) {
  const QList<FileLine> found = lines::splitLines(file, true);
  QByteArray kept;
  kept.reserve(file.size());
  // Each line from its first byte to the next line's (its line end with it); what comes before
  // the first line (a byte order mark) stays.
  qsizetype from = 0;
  for (const FileLine& each : found) {
    const qsizetype start = each.bytes.data() - file.data();
    if (!numbers.contains(each.number)) continue;
    kept.append(file.sliced(from, start - from));
    from = each.number < found.size() ? found[each.number].bytes.data() - file.data() : file.size();
  }
  kept.append(file.sliced(from));
  return kept;
}

std::optional<QList<DamagedLine::Copy>> copiesIn(QByteArrayView file, std::span<const lines::LineShape> shapes,
                                                 const std::function<bool(QByteArrayView)>& readsClean) {
  const QList<FileLine> found = lines::splitLines(file, true);
  QHash<QByteArrayView, int> alike;  // how many lines hold the bytes
  for (const FileLine& each : found) ++alike[each.bytes];
  QHash<QByteArrayView, int> taken;  // the line taken of those alike
  QList<int> added;
  quint32 link = 0;
  for (const FileLine& each : found) {
    const LineRead line = lines::readLine(each, shapes);
    if (line.kind != LineRead::Kind::Record || !line.check) continue;
    if (line.check->link == link && !taken.contains(each.bytes)) {
      taken.insert(each.bytes, each.number);
      if (!line.unfinished) link = line.check->check;
    } else if (alike.value(each.bytes) > 1) {
      added << each.number;
    } else {
      return std::nullopt;
    }
  }
  QList<DamagedLine::Copy> told;
  for (const int number : added) {
    // Every line alike added, none standing where the program wrote it: no copy of a line that
    // stays, but lines from elsewhere.
    const int original = taken.value(found[number - 1].bytes);
    if (original == 0) return std::nullopt;
    told << DamagedLine::Copy{number, original};
  }
  if (told.isEmpty() || !readsClean(withoutLines(file, added))) return std::nullopt;
  return told;
}

DamagedLine toldIfCopies(DamagedLine damaged, QByteArrayView file, std::span<const lines::LineShape> shapes,
                         const std::function<bool(QByteArrayView)>& readsClean) {
  if (damaged.kind != DamagedLine::Kind::LinkBroken) return damaged;
  const std::optional<QList<DamagedLine::Copy>> found = copiesIn(file, shapes, readsClean);
  if (!found) return damaged;
  damaged.kind = DamagedLine::Kind::Copy;
  damaged.line = found->first().line;
  damaged.copies = *found;
  return damaged;
}

}  // namespace bv::journal::copies
