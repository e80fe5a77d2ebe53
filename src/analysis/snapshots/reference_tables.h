#pragma once
// The two reference tables of the analysis database that the bracket statistics read:
// KV01 (a value per popularity rank for a race pattern) and NewData01 (the vote-share
// standards by starter count and popularity). The analyses read them through this
// interface: over the analysis database in the program, from memory in tests.
#include <QHash>
#include <QString>
#include <array>
#include <optional>

#include "analysis/snapshots/held_reads.h"

namespace bv {

// A KV01 row: fields Ninki1 .. Ninki8.
using PatternTableRow = std::array<float, 8>;

// A NewData01 row: fields TRituHi, TRituMe, TRituLo.
struct StandardShares {
  float Hi = 0.0f;
  float Me = 0.0f;
  float Lo = 0.0f;
};

class ReferenceTables {
 public:
  virtual ~ReferenceTables() = default;
  // The KV01 row of a race pattern code; empty when the table has none.
  virtual std::optional<PatternTableRow> patternTableRow(const QString& patternCode) = 0;
  // The NewData01 row of a starter count and popularity (1 to 8); empty when none.
  virtual std::optional<StandardShares> standardShares(int starters, int popularity) = 0;
};

// The tables held in memory (tests, and any caller that brings its own rows).
class MemoryReferenceTables : public ReferenceTables {
 public:
  void setPatternTableRow(const QString& patternCode, const PatternTableRow& row);
  void setStandardShares(int starters, int popularity, const StandardShares& shares);
  std::optional<PatternTableRow> patternTableRow(const QString& patternCode) override;
  std::optional<StandardShares> standardShares(int starters, int popularity) override;

 private:
  QHash<QString, PatternTableRow> patterns_;
  QHash<int, StandardShares> standards_;  // starters * 100 + popularity
};

// The tables of the analysis database of the run (the main database connection). A field
// that is Null or not a number reads as 0; a read that fails (a database locked by another
// process, a closed database) raises AnalysisDatabaseError at once, so the per-race
// driver stops at the first failing read and no missing row is made up.
class DatabaseReferenceTables : public ReferenceTables {
 public:
  std::optional<PatternTableRow> patternTableRow(const QString& patternCode) override;
  std::optional<StandardShares> standardShares(int starters, int popularity) override;
};

// Keeps the rows read from the analysis database's reference tables while it lives, rows
// found missing included: one race's analysis asks for the same rows a few dozen times, and
// the tables do not change under it. A read that fails is not kept.
class HeldReferenceRows {
 public:
  HeldReferenceRows();

 private:
  HeldReads<QString, std::optional<PatternTableRow>>::Hold patterns_;
  HeldReads<int, std::optional<StandardShares>>::Hold standards_;
};

// The tables the analyses read: the analysis database unless a test set others.
ReferenceTables& referenceTables();
// Sets the tables the analyses read (nullptr: the analysis database again). The caller
// keeps ownership.
void setReferenceTables(ReferenceTables* tables);

}  // namespace bv
