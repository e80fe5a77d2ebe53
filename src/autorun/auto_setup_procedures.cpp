/*
 * Drives the automatic-purchase setup. Choosing a date reads the day file into race slots, 12 per
 * venue, and builds each venue's runner table. Ticking venues marks races either all at once or
 * along a chain ordered by time. Starting copies the chosen races and courses into the runner
 * tables and swaps the windows. Every function works on the shared session from autoRun() and ends
 * with a window refresh. A date must be chosen before venues are ticked; StartAutoPurchase returns
 * at once without one.
 */
#include "autorun/auto_setup_procedures.h"

#include "autorun/auto_runner_controls.h"
#include "autorun/auto_settings.h"
#include "autorun/autorun_services.h"
#include "autorun/autorun_session.h"
#include "autorun/race_times.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/line_file.h"
#include "platform/messages.h"
#include "platform/work_scope.h"
#include "platform/vb_strings.h"
#include "racedata/race_lines.h"
#include "racedata/schedule_table.h"
#include "run/run_tables.h"

namespace bv {

namespace {

// A confirm time later than every race's: slots without a race compare as this.
const QString kNoRaceConfirm = QStringLiteral("99:99");

void refreshWindows() {
  if (AutoRunWindows* w = autorun::windows()) w->refresh();
}

// Slots are laid out venue by venue: with 12 per venue, slot 13 belongs to venue 1.
int venueOf(int slot) { return slot / kRacesPerVenue; }

QString confirmForChain(const AutoSetupState& s, int slot) {
  // An out-of-range slot or one without a race compares as later than any race, so the chain never
  // prefers it.
  if (slot < 0 || slot >= kRaceSlots || !s.raceSlots[slot].exists) return kNoRaceConfirm;
  return s.raceSlots[slot].ConfirmTime;
}

// Gives up the venue's tick number: numbers above it move down by one.
void giveUpTickNumber(AutoSetupState& s, int venue) {
  // With numbers {1, 2, 3}, giving up venue 0's number 1 leaves {0, 1, 2}, so the numbers stay
  // contiguous from 1.
  const quint8 number = s.VenueTickOrder[venue];
  if (number == 0) return;
  s.VenueTickOrder[venue] = 0;
  for (quint8& o : s.VenueTickOrder) {
    if (o > number) --o;
  }
}

int tickedVenueCount(const AutoSetupState& s) {
  int n = 0;
  for (const SetupVenue& v : s.venues) n += v.Check3 ? 1 : 0;
  return n;
}

// Reads the venue's races from the day file's lines into its race slots; every "RA" line
// read counts in raCounter. Stops after the venue's 12th race.
void readVenueRaces(AutoSetupState& s, int venue, const QString& venueCode,
                    const QStringList& lines, int& raCounter) {
  const int betMinutes = BetMinutes();
  const int confirmMinutes = ConfirmMinutes();
  int races = 0;
  for (const QString& line : lines) {
    if (vb::Left(line, 2) != QLatin1String("RA")) continue;
    // Every RA line counts, those of other venues included, so after one venue is read the counter
    // holds every RA line scanned up to that venue's last race or the end of the file.
    ++raCounter;
    // vb::Mid uses 1-based positions: characters 4 and 5 are compared with the venue code, and the
    // race number starts at position 7.
    if (vb::Mid(line, 4, 2) != venueCode) continue;
    const int comma = vb::InStr(line, QStringLiteral(","), 7);
    const QString raceText = comma > 0 ? vb::Mid(line, 7, comma - 7) : vb::Mid(line, 7);
    const QStringList fields = line.split(QLatin1Char(','));
    // The post time is taken from field 28 only when the line has more than 29 fields.
    const QString postTime = PostTimeOfField(fields.size() > 29 ? fields.at(28) : QString());
    bool isNumber = false;
    const int race = raceText.toInt(&isNumber);
    // A line without a race number 1..12 or without a post time takes no slot.
    if (!isNumber || race < 1 || race > kRacesPerVenue || postTime.isEmpty()) continue;
    RaceSlotState& slot = s.raceSlots[RaceSlot(venue, race)];
    slot.exists = true;
    slot.PostTime = postTime;
    // The bet time is the post time moved earlier by BetMinutes, and the confirm time is the post
    // time moved later by ConfirmMinutes.
    slot.BetTime = ShiftedClockText(postTime, -betMinutes);
    slot.ConfirmTime = ShiftedClockText(postTime, confirmMinutes);
    slot.frameCaption = QString::number(race) + QStringLiteral("R:") + postTime;
    slot.Label3 = QStringLiteral("買い目") + slot.BetTime;
    slot.Label5 = QStringLiteral("確定") + slot.ConfirmTime;
    // Counting only races that took a slot, the scan ends after the 12th.
    if (++races >= kRacesPerVenue) break;
  }
}

QString venueCaption(const ScheduleVenue& venue) {
  return venue.venueName + QLatin1Char('(') + venue.kai + QStringLiteral("回") + venue.nichi +
         QStringLiteral("日)");
}

// The calendar's entry of the date list's row.
const ScheduleEntry* entryOfRow(const AutoSetupState& s, int row) {
  // The date list's row count is passed so the schedule can match the row to its entry.
  return runTables().schedule.entryAtRow(row, static_cast<int>(s.List1.size()));
}

const ScheduleEntry* chosenEntry(const AutoSetupState& s) {
  if (!s.dateChosen()) return nullptr;
  return entryOfRow(s, s.ListIndex);
}

// The day file downloaded when it is missing.
void downloadDayWhenMissing(const QString& path, const QString& dateKey) {
  if (!linefile::exists(path)) autorun::downloadDay(path, dateKey);
}

// Ticks or unticks every shown race box of the venue.
void setVenueRaces(AutoSetupState& s, int venue, bool ticked) {
  for (int race = 1; race <= kRacesPerVenue; ++race) {
    RaceSlotState& slot = s.raceSlots[RaceSlot(venue, race)];
    if (slot.exists) slot.Check2 = ticked;
  }
}

// The venue to go to from slot s of a race that has just passed the chain's test.
int switchVenue(const AutoSetupState& st, int s) {
  const auto& o = st.VenueTickOrder;
  if (s < 12) {
    // From venue 0 the chain goes to venue 1 or 2. It compares their tick numbers, and whether
    // venue 0 is ticked, when both have a number; otherwise it takes whichever has one, and venue
    // 2 when neither does.
    if (o[1] != 0 && o[2] != 0) return (o[1] < o[2] && !st.venues[0].Check3) ? 1 : 2;
    return o[1] != 0 ? 1 : 2;
  }
  if (s < 24) {
    // From venue 1 the chain goes to venue 2 or 0, and to venue 0 when neither has a number.
    if (o[0] != 0 && o[2] != 0) return o[2] < o[0] ? 2 : 0;
    return o[2] != 0 ? 2 : 0;
  }
  // From venue 2 the chain goes to venue 1 or 0 in the same way.
  if (o[0] != 0 && o[1] != 0) return o[1] < o[0] ? 1 : 0;
  return o[1] != 0 ? 1 : 0;
}

}  // namespace

void LoadAutoSetup(AutoSetupState& state) {
  // Tick numbers are not among the stored values, so they are cleared here before loading.
  state.VenueTickOrder = {};
  LoadAutoProgramSettings(state);
  state.loaded = true;
}

void OpenAutoSetup(const ScheduleTable& schedule, const QString& todayKey) {
  // Opening the setup clears the multi-day totals each time.
  multiDayTotals().fields = {};
  AutoSetupState& s = autoRun().setup;
  // The stored settings are read only on the first opening.
  if (!s.loaded) LoadAutoSetup(s);
  s.List1 = schedule.dateRows(todayKey);
  // -1 means no date has been chosen yet.
  s.ListIndex = -1;
  s.visible = true;
  refreshWindows();
  if (AutoRunWindows* w = autorun::windows()) w->setMenuButtonVisible(false);
}

namespace {

// One choice of the date; true when the day file proved damaged (fewer than 3 "RA" lines
// when the first shown venue had been read).
bool chooseDateOnce(int listIndex, MissingDayFile missing, QString& path, QString& dateKey) {
  AutoSetupState& s = autoRun().setup;
  AutoRunnerState& r = autoRun().runner;
  s.ListIndex = listIndex;
  // Each slot is reset except its course text, so per-race courses survive a change of date.
  for (RaceSlotState& slot : s.raceSlots) {
    const QString course = slot.Combo2;
    slot = RaceSlotState{};
    slot.Combo2 = course;
  }
  for (SetupVenue& v : s.venues) v.Check3 = false;
  s.VenueTickOrder = {};
  // The runner counts as loaded from the first date choice on, even when no table gets built.
  r.loaded = true;

  std::array<bool, kAutoVenues> built{};
  bool damaged = false;
  if (const ScheduleEntry* entry = chosenEntry(s)) {
    dateKey = entry->dateKey;
    path = paths::dayFilePath(dateKey);
    if (missing == MissingDayFile::Download) downloadDayWhenMissing(path, dateKey);
    const linefile::ReadResult file = linefile::readLines(path);
    int raCounter = 0;
    for (int v = 0; v < kAutoVenues; ++v) {
      const ScheduleVenue& venue = entry->venues[v];
      if (venue.venueName.isEmpty()) {
        s.venues[v].shown = false;
        r.venues[v].frameShown = false;
        continue;
      }
      s.venues[v].caption = venueCaption(venue);
      s.venues[v].shown = true;
      r.venues[v].frameCaption = s.venues[v].caption;
      r.venues[v].frameShown = true;
      // When the day file cannot be read, the venue frame still shows, but its table stays unbuilt
      // and is cleared below.
      if (file.status != linefile::ReadStatus::Ok) continue;
      readVenueRaces(s, v, venue.venueCode, file.lines, raCounter);
      // The counter only grows, so this test can fail only on the first venue read. Then no later
      // venue is read, and their tables are cleared below.
      if (raCounter < 3) {
        damaged = true;
        break;
      }
      BuildRunnerTable(v);
      built[v] = true;
    }
  }
  // A table this date did not build holds nothing, so no timer runs a race of another date.
  for (int v = 0; v < kAutoVenues; ++v) {
    if (built[v]) continue;
    r.venues[v].table.clear();
    r.venues[v].tableVisible = false;
  }
  int shown = 0;
  for (const RunnerVenue& v : r.venues) shown += v.frameShown ? 1 : 0;
  r.heightTwips = RunnerHeightTwips(shown);

  // Each date choice resets to option 0, which unticks and disables the deposit box.
  ChooseAutoMode(0);
  // Purchase mode is offered only when the chosen date's text equals today's date in the same
  // format.
  s.Option1PurchaseEnabled =
      s.dateText() == clock::today().toString(QStringLiteral("yyyy年MM月dd日"));
  refreshWindows();
  return damaged;
}

}  // namespace

void ChooseAutoDate(int listIndex, MissingDayFile missing) {
  if (listIndex < 0 || listIndex >= autoRun().setup.List1.size()) return;
  QString path;
  QString dateKey;
  const QString question = QStringLiteral("データが破損しています。\r\n読み込みなおしますか？\r\n");
  // The date is chosen again while the file proves damaged, the user answers Yes, and the download
  // starts.
  while (chooseDateOnce(listIndex, missing, path, dateKey)) {
    // Once the program's end has been asked for (during the day's download or before it),
    // the date stays as it was read: no question, nothing more downloaded.
    if (!work::mayBegin()) return;
    if (messages::show(question, MsgButtons::YesNo, MsgIcon::Question, messages::defaultCaption()) !=
        MsgAnswer::Yes) {
      return;
    }
    // The day is downloaded anew over the file, whose own lines (courses, purchases,
    // deposits) the download keeps, and chosen again; a download that does not start, or
    // during which the program's end was asked for, leaves the date as it was read.
    if (!autorun::downloadDay(path, dateKey) || !work::mayBegin()) return;
  }
}

void DownloadMissingAutoDay(int listIndex) {
  const AutoSetupState& s = autoRun().setup;
  if (listIndex < 0 || listIndex >= s.List1.size()) return;
  // Only a missing day file is downloaded; an existing one is left as it is.
  if (const ScheduleEntry* entry = entryOfRow(s, listIndex))
    downloadDayWhenMissing(paths::dayFilePath(entry->dateKey), entry->dateKey);
}

void BuildRunnerTable(int venue) {
  const AutoSetupState& s = autoRun().setup;
  AutoRunnerState& r = autoRun().runner;
  std::array<QString, 12> post;
  std::array<QString, 12> bet;
  std::array<QString, 12> confirm;
  for (int race = 1; race <= kRacesPerVenue; ++race) {
    const RaceSlotState& slot = s.raceSlots[RaceSlot(venue, race)];
    // Slots without a race leave empty strings, which build turns into columns without a race.
    if (!slot.exists) continue;
    post[race - 1] = slot.PostTime;
    bet[race - 1] = slot.BetTime;
    confirm[race - 1] = slot.ConfirmTime;
  }
  r.venues[venue].tableVisible = true;
  r.venues[venue].table.build(post, bet, confirm);
  // The menu caption names the chosen date each time a table is built.
  r.Frame2Caption = s.dateText() + QStringLiteral("の自動機能メニュー");
}

void ClickVenueBox(int venue, bool ticked) {
  if (venue < 0 || venue >= kAutoVenues) return;
  AutoSetupState& s = autoRun().setup;
  s.venues[venue].Check3 = ticked;
  // Unticking gives up the venue's number so that later tick numbers close the gap.
  if (!ticked) giveUpTickNumber(s, venue);
  if (s.Option2 == 0) {
    setVenueRaces(s, venue, ticked);
  } else {
    if (ticked && s.VenueTickOrder[venue] == 0) {
      // The new number is the count of ticked venues, this one included, so ticking a third venue
      // gives it 3. A venue that already has a number keeps it.
      s.VenueTickOrder[venue] = static_cast<quint8>(tickedVenueCount(s));
    }
    ChainRacesByTime(s);
  }
  refreshWindows();
}

void ChainRacesByTime(AutoSetupState& s) {
  // Every race box is unticked first, so the chain is rebuilt from scratch on each call.
  for (RaceSlotState& slot : s.raceSlots) slot.Check2 = false;
  const int n = tickedVenueCount(s);
  if (n == 0) return;
  int first = -1;
  for (int v = 0; v < kAutoVenues; ++v) {
    // The chain starts at the venue ticked first (number 1); when no venue has number 1, nothing
    // is ticked.
    if (s.VenueTickOrder[v] == 1) first = v;
  }
  if (first < 0) return;
  QString latestBet;
  for (const RaceSlotState& slot : s.raceSlots) {
    // The latest bet time over all races bounds the walk; times are compared as text.
    if (slot.exists && slot.BetTime > latestBet) latestBet = slot.BetTime;
  }
  std::array<bool, kRaceSlots> passed{};
  int slot = 12 * first;
  // Without a race 1 the chain starts from the earliest race of the venue.
  QString threshold = s.raceSlots[slot].exists ? s.raceSlots[slot].BetTime : QString();
  // A slot is visited once at most: a jump to a venue continues with its first slot not
  // yet passed, so equal bet and confirm times cannot turn the chain round.
  auto nextFree = [&](int from) {
    while (from < kRaceSlots && passed[from]) ++from;
    return from;
  };
  while (slot < kRaceSlots) {
    passed[slot] = true;
    int next = slot + 1;
    const RaceSlotState& race = s.raceSlots[slot];
    // A race joins when its bet time is not before the last chained race's confirm time. Races of
    // unticked venues pass the test without being ticked or moving the threshold.
    if (race.exists && race.BetTime >= threshold) {
      if (s.venues[venueOf(slot)].Check3) {
        s.raceSlots[slot].Check2 = true;
        threshold = race.ConfirmTime;
      }
      if (n > 1 && slot < kRaceSlots - 1) {
        // From slot 0 the other slot is 12, the same race number at the next venue.
        const int other = slot < 24 ? slot + 12 : slot - 11;
        // From slot 0: if slot 1 confirms at 10:42 and slot 12 at 10:27, the walk jumps to the
        // venue switchVenue picks; if slot 1 confirms at 10:20, it stays.
        if (!(confirmForChain(s, slot + 1) < confirmForChain(s, other))) {
          // The jump lands on the chosen venue's first slot, and nextFree then skips the slots
          // already passed.
          next = 12 * switchVenue(s, slot);
        }
      }
    }
    if (slot == kRaceSlots - 1) break;
    // Once the threshold is later than every bet time, no later race can join, so the walk ends.
    if (threshold > latestBet) break;
    slot = nextFree(next);
  }
}

void ChooseAutoMode(int option) {
  AutoSetupState& s = autoRun().setup;
  // Any option other than 1 means 0, the mode StartAutoPurchase captions as simulation.
  s.Option1 = option == 1 ? 1 : 0;
  if (s.Option1 == 1) {
    s.Check4Enabled = true;
  } else {
    // The deposit box is unticked and disabled whenever purchase mode is not chosen.
    s.Check4 = false;
    s.Check4Enabled = false;
  }
  refreshWindows();
}

void ChooseAccounting(int option) {
  AutoSetupState& s = autoRun().setup;
  s.Option2 = option == 1 ? 1 : 0;
  for (int v = 0; v < kAutoVenues; ++v) {
    // Each ticked venue goes through ClickVenueBox under the new Option2, so its number is given
    // up and its races are unticked or chained again under the new mode.
    if (s.venues[v].Check3) ClickVenueBox(v, false);
  }
  s.VenueTickOrder = {};
  refreshWindows();
}

void ChooseBaseCourse(int venue, int listPosition) {
  AutoSetupState& s = autoRun().setup;
  const QStringList base = BaseCourseList();
  const QStringList races = RaceCourseList();
  // The base course list and the race course list are read at the same position.
  if (venue < 0 || venue >= kAutoVenues || listPosition < 0 || listPosition >= base.size()) return;
  s.venues[venue].Combo3 = base.at(listPosition);
  for (int race = 1; race <= kRacesPerVenue; ++race) {
    // Choosing a base course overwrites every race course of the venue, slots without a race
    // included, and the result is stored.
    s.raceSlots[RaceSlot(venue, race)].Combo2 = races.at(listPosition);
  }
  SaveAutoProgramSettings(s);
  refreshWindows();
}

void ClickStopCondition(int index, bool ticked) {
  AutoSetupState& s = autoRun().setup;
  if (index < 0 || index >= kAutoVenues * kStopConditions) return;
  s.Check1[index] = ticked;
  s.Combo1Enabled[index] = ticked;
  SaveAutoProgramSettings(s);
  refreshWindows();
}

void ClickDeposit(bool ticked) {
  AutoSetupState& s = autoRun().setup;
  s.Check4 = ticked;
  // The notice with the wished deposit amount appears only when the box is ticked.
  if (!ticked) return;
  messages::show(QStringLiteral("自動入金を希望の際は銀行残高および上記金額を確認の上、実行して下さい。") +
                     QStringLiteral("\r\r     現在の希望入金額：") + s.Text1 + QStringLiteral("円"),
                 MsgButtons::Ok, MsgIcon::Information);
}

void SetupEdited() { SaveAutoProgramSettings(autoRun().setup); }

void AutoReloadRace(MissingDayFile missing) {
  AutoSetupState& s = autoRun().setup;
  // A ListIndex of 0 or -1 (no date chosen) returns, since there is no row before it.
  if (s.ListIndex <= 0) return;
  // The row before the current one is chosen. Each shown venue is then ticked and the run started,
  // unless the program's end was asked for during the choice.
  ChooseAutoDate(s.ListIndex - 1, missing);
  if (!work::mayBegin()) return;
  for (int v = 0; v < kAutoVenues; ++v) {
    if (s.venues[v].shown) ClickVenueBox(v, true);
  }
  StartAutoPurchase();
}

void StartAutoPurchase() {
  AutoSetupState& s = autoRun().setup;
  AutoRunnerState& r = autoRun().runner;
  if (!s.dateChosen()) return;
  // The hit and miss counters and the payout download counts start from zero on every start.
  r.hitMiss = HitMissCounters{};
  r.payoutDownloads = {};
  r.caption = s.Option1 == 0 ? QStringLiteral("BrevantⅡ 自動プログラム　シミュレーションモード作動中")
                             : QStringLiteral("BrevantⅡ 自動プログラム　購入モード作動中");
  bool anyVenue = false;
  bool anyRace = false;
  for (int v = 0; v < kAutoVenues; ++v) {
    r.venues[v].Text2 = s.venues[v].Text2;
    bool races = false;
    for (int race = 1; race <= kRacesPerVenue; ++race) races |= s.raceSlots[RaceSlot(v, race)].Check2;
    anyRace |= races;
    // A ticked venue is noted with its base course, and an unticked one with ticked races as
    // chosen per race. Any other venue is noted as not chosen, which makes it not counted.
    if (s.venues[v].Check3) r.venues[v].C_D = QStringLiteral("基本コース：") + s.venues[v].Combo3;
    else if (races) r.venues[v].C_D = QStringLiteral("個別にコース選択中");
    else r.venues[v].C_D = kVenueNotChosen;
    anyVenue |= r.venues[v].counted();
  }
  // Without any counted venue the whole automatic purchase ends, resetting both states.
  if (!anyVenue) {
    EndAutoPurchase();
    return;
  }
  for (int slot = 0; slot < kRaceSlots; ++slot) {
    const int v = venueOf(slot);
    // Slot 14 is venue 1, race 3, column 5.
    const int column = slot % kRacesPerVenue + kFirstRaceColumn;
    AutoRaceTable& table = r.venues[v].table;
    if (s.raceSlots[slot].Check2) {
      table.setText(kCourseCodeRow, column, CourseCodeFromText(s.raceSlots[slot].Combo2));
    } else if (s.venues[v].shown) {
      table.setText(kPostTimeRow, column, QString());
      table.setText(kBetTimeRow, column, QString());
      table.setText(kConfirmTimeRow, column, QString());
      table.setText(kRaceStateRow, column, kRaceDone);
    }
  }
  for (RunnerVenue& venue : r.venues) {
    if (!venue.frameShown || !venue.table.built) continue;
    // Rows 3 to 10 of the title column and the whole header row get the heading colours. Each
    // paint moves the current cell, which ends on the header's last cell, or on the status cell
    // when Option2 is 0.
    for (int row = kPostTimeRow; row <= kPayoutRow + 3; ++row) venue.table.paint(row, kTitleColumn, kHeadingBack, colour::kWhite);
    for (int c = kTitleColumn; c <= kLastRaceColumn; ++c) venue.table.paint(kStatusRow, c, kHeadingBack, colour::kWhite);
    // With per-venue accounting, the status cell starts in the stopped colour until the run is
    // started.
    if (s.Option2 == 0) venue.table.paint(kStatusRow, kTitleColumn, kStoppedBack, colour::kWhite);
  }
  // The tables are filled before this test, but with no ticked race the run still ends.
  if (!anyRace) {
    EndAutoPurchase();
    return;
  }
  // The setup window is hidden and the runner window shown only once there is something to run.
  s.visible = false;
  r.visible = true;
  refreshWindows();
  if (AutoRunWindows* w = autorun::windows()) w->setMenuButtonVisible(false);
}

void CancelAutoPurchase() { EndAutoPurchase(); }

void CloseAutoSetup() { EndAutoPurchase(); }

}  // namespace bv
