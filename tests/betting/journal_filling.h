#pragma once
// Bytes of the purchase journal written by a writer of its own (an earlier version, a crash),
// and a journal filled so that a file size limit (support/file_size_limit.h) set at its size
// stops its next write while the day files and the pages' copy still take theirs.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "handover/purchase_journal.h"

namespace bv::test {

inline void AppendRawToJournal(const QByteArray& bytes) {
  QFile file(journal::path());
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(bytes);
}

// Fills the journal with lines (outcomes of no record) up to more bytes than the day file
// of a test holds; its size.
inline qint64 FillJournal() {
  QByteArray lines;
  for (int i = 0; i < 2000; ++i) lines += "DONE,old-" + QByteArray::number(i) + ",BOUGHT,1,\n";
  AppendRawToJournal(lines);
  return QFileInfo(journal::path()).size();
}

}  // namespace bv::test
