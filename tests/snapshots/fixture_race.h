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

// A day file of venue 05 on 2024-05-26 (meeting 3, day 12, post 15:45): races 1 and 2
// with their runners only (a day file with few runner lines counts as damaged), then each
// given race (its head of venue 05 on that day) with 12 horses and the fixture's odds.
QStringList FixtureDayLines(const QList<RaceHead>& races);

}  // namespace bv::test
