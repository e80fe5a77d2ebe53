#pragma once
// Bytes of the purchase journal written by a writer of its own (an earlier version, a crash),
// a journal filled so that a file size limit (support/file_size_limit.h) set at its size
// stops its next write while the day files and the pages' copy still take theirs, and a
// journal that stops taking lines at a moment a test chooses (or once a purchase's SENT line
// is written).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "betting/vote_purchase.h"
#include "handover/purchase_journal.h"
#include "support/file_size_limit.h"

namespace bv::test {

inline void AppendRawToJournal(const QByteArray& bytes) {
  QFile file(journal::path());
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(bytes);
}

// Keeps the answer of a record beside the journal, as the program does when the journal cannot
// take its outcome (its disk full at the journal's size, which the file beside it stays within).
inline void KeepAnswerBesideTheJournal(const QString& id, JournalOutcome outcome, int receipt = 0) {
  const FileSizeLimit full(QFileInfo(journal::path()).size());
  EXPECT_FALSE(journal::writeAnsweredOutcome(id, outcome, receipt));
}

// Fills the journal with lines (outcomes NOTSENT of purchases whose SENT line never reached
// the file) up to more bytes than the day file of a test holds; its size.
inline qint64 FillJournal() {
  QByteArray lines;
  for (int i = 0; i < 2000; ++i) lines += "DONE,old-" + QByteArray::number(i) + ",NOTSENT,0,\n";
  AppendRawToJournal(lines);
  return QFileInfo(journal::path()).size();
}

// The journal made unwritable from the moment `now` is called (for example by the stand-in's
// keeper, once the service has taken a step and before it answers) until `mend` or the end
// of this: the disk full at the journal's size (files smaller than it, as a filled journal
// leaves the day files, still take their lines), or a folder in the journal's place.
class JournalBreak {
 public:
  enum class Kind { DiskFull, FolderInPlace };
  explicit JournalBreak(Kind kind) : kind_(kind) {}
  ~JournalBreak() {
    if (armed() == this) {
      setPurchaseProbe(nullptr);
      armed() = nullptr;
    }
    mend();
  }
  JournalBreak(const JournalBreak&) = delete;
  JournalBreak& operator=(const JournalBreak&) = delete;

  void now() {
    if (broken_) return;
    broken_ = true;
    if (kind_ == Kind::DiskFull) {
      full_.emplace(QFileInfo(journal::path()).size());
    } else {
      QFile::rename(journal::path(), kept());
      QDir().mkdir(journal::path());
    }
  }
  // `now` once a purchase's SENT line is written, just before its confirmation is sent: no
  // outcome of it can be written, whatever the service answers.
  void whenSent() {
    armed() = this;
    setPurchaseProbe([](PurchasePoint point) {
      if (point == PurchasePoint::ConfirmationAboutToBeSent && armed()) armed()->now();
    });
  }
  void mend() {
    if (!broken_) return;
    broken_ = false;
    full_.reset();
    if (kind_ == Kind::FolderInPlace) {
      QDir().rmdir(journal::path());
      QFile::rename(kept(), journal::path());
    }
  }

 private:
  static QString kept() { return journal::path() + QStringLiteral(".kept"); }
  static JournalBreak*& armed() {
    static JournalBreak* breaking = nullptr;
    return breaking;
  }
  Kind kind_;
  bool broken_ = false;
  std::optional<FileSizeLimit> full_;
};

}  // namespace bv::test
