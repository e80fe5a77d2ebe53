#pragma once
// A race as the planners read it, held in plain fields that each test sets, and the
// readers over those fields.
#include <QString>

#include "planners/course_tables.h"
#include "planners/planner_inputs.h"
#include "planners/planner_model.h"
#include "platform/messages.h"
#include "support/account_row.h"
#include "support/temp_home.h"

namespace bv::test {

struct PlannerRace {
  PlannerSnapshotOdds Odds;
  qint16 Starters = 12;
  QString RaceKey = QStringLiteral("2026121205011");
  QString PatternLabel = QStringLiteral("出走パターン 12BC");
  PlannerRaceResults Results;
  DatabaseRows Rows;
  WinOddsSeries Series;
  RaceCardBrackets Card;
  QString PostTime = QStringLiteral("15:35:00");
  QString Registered = QStringLiteral("12");
  CourseMarkRows BracketMarks{};
  CourseMarkRows QuinellaMarks{};
  std::array<quint8, 9> Designations{};  // by bracket 1..8
  bool Betting = false;
  PlannerSources Sources;

  PlannerRace() {
    Sources.snapshotOdds = [this] { return Odds; };
    Sources.starterCount = [this] { return Starters; };
    Sources.raceKey = [this] { return RaceKey; };
    Sources.patternLabel = [this] { return PatternLabel; };
    Sources.results = [this] { return Results; };
    Sources.databaseRows = [this] { return Rows; };
    Sources.winOddsSeries = [this] { return Series; };
    Sources.raceCard = [this] { return Card; };
    Sources.postTime = [this] { return PostTime; };
    Sources.registeredField = [this] { return Registered; };
    Sources.bracketCandidateMarks = [this](PlannerComboTable& t) {
      WriteCourseMarks(t, BracketMarks, 36);
    };
    Sources.quinellaCandidateMarks = [this](PlannerComboTable& t) {
      WriteCourseMarks(t, QuinellaMarks, 153);
    };
    Sources.bracketDesignation = [this](int b) {
      return b >= 1 && b <= 8 ? Designations[static_cast<size_t>(b)] : quint8(0);
    };
    Sources.bettingWindowVisible = [this] { return Betting; };
  }
  PlannerRace(const PlannerRace&) = delete;

  // The race card of a race of n horses by the association's bracket rule.
  void SetCard(int n);
  // One announcement per time, every horse at the given odds texts (horse 1 first).
  void AddAnnouncement(const QString& hhmmss, const QStringList& odds);
  // Database rows starred for these pairs ("1-2"), in this order, the rest unstarred.
  void StarRows(const QStringList& pairs);
};

// The course tables of a newly chosen race and no ステディ pairs taken yet.
void ResetSharedPlannerState();

// The index of a bracket pair a-b (a <= b) and of a horse pair i-j (i < j).
int BracketIndex(int a, int b);
int HorseIndex(int i, int j);

// The planner set up with that one row, its stake shown and bought (the question answered
// Yes); the stake shown.
QString BuyOneRow(PlannerModel& model, ScriptedMessages& messages, const QString& combination,
                  int n1, int n2, float odds);

// A start of the program on the date: the purchases the journal left unfinished looked
// at, then the date's purchase list read from its day file as the planner shows it; the
// planner's invested total.
QString StartAgain(PlannerModel& model, const QString& dateKey);

}  // namespace bv::test
