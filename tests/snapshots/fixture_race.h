#pragma once
// A race whose snapshot stage was worked out by hand (see fixture_race.cpp): its odds
// entries, the reference rows it uses and the expected statistics and consolidation.
#include <QStringList>

#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/reference_tables.h"
#include "snapshots/odds_entries.h"

namespace bv::test {

// The announcements A (09:30) and B (09:35) of the race with the given head.
OddsEntry FixtureAnnouncementA(const RaceHead& head);
OddsEntry FixtureAnnouncementB(const RaceHead& head);
// The KV01 row of 12HiHi and the NewData01 rows of 12 starters.
void FillFixtureTables(MemoryReferenceTables& tables);

// Every field of the five bracket snapshots (Thru and the 4th capture are B, the 1st to
// 3rd A; the capture times as given).
void ExpectFixtureSnapshots(const BracketSnapshotArray& s, const char* firstToThirdTime,
                            const char* fourthTime);
// The consolidation's captions read back; with a result "2-7" when `withResult`.
void ExpectFixtureConsolidation(const BracketAnalysis& a, bool withResult);

QStringList Captions(const BracketLabels& labels);

}  // namespace bv::test
