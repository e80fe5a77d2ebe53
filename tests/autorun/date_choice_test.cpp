/*
 * Drives the automatic run's date choice through the fixture: a day file is written, or made by
 * the download hook, a date index is chosen, and the tests read back the setup state and the
 * runner state. The setup state covers captions, race slots, times and mode options; the runner
 * state covers frames, height and per-venue tables. Fixture fields record downloads and message
 * boxes, so each test can count what a choice caused.
 */
#include "autorun/race_times.h"
#include "autorun_fixture.h"
#include "platform/line_file.h"
#include "platform/work_scope.h"
#include "racedata/race_lines.h"
#include "run/run_state.h"
#include "run/time_box_minutes.h"
#include "shell/gui/main_window_procedures.h"
#include "support/program_end.h"

namespace bv::test {
namespace {

using DateChoice = AutorunTest;

// PostTimeOfField drops the seconds and keeps an unpadded hour, while ShiftedClockText pads both
// parts to two digits.
TEST_F(DateChoice, TimesOfTheRaces) {
  EXPECT_EQ(PostTimeOfField(QStringLiteral("9:50:00")), QStringLiteral("9:50"));
  EXPECT_EQ(PostTimeOfField(QStringLiteral("10:05:00")), QStringLiteral("10:05"));
  EXPECT_EQ(ShiftedClockText(QStringLiteral("9:50"), -15), QStringLiteral("09:35"));
  // Shifts wrap at midnight: 23:55 plus 10 gives 00:05. For the largest hour, 2147483647 modulo 24
  // is 7, so 7:59 moved back 1439 minutes gives 08:00.
  EXPECT_EQ(ShiftedClockText(QStringLiteral("23:55"), 10), QStringLiteral("00:05"));
  EXPECT_EQ(ShiftedClockText(QStringLiteral("0:05"), -15), QStringLiteral("23:50"));
  // Any hour and minute a post time's text can hold, moved by a box's minutes.
  EXPECT_EQ(ShiftedClockText(QStringLiteral("2147483647:59"), -1439), QStringLiteral("08:00"));
}

// A time box gives the number in front of "分" when it is less than a day's minutes; a
// larger one is read as the nearest entry of the box's list; no number gives nothing.
TEST_F(DateChoice, TimeBoxesGiveMinutesWithinADay) {
  const QStringList betList = DesignOptions().Combo1List[0];  // 20分 .. 5分
  const struct {
    const char* text;
    std::optional<int> minutes;
    const char* kept;
  } cases[] = {
      {"20分", 20, "20分"},         {"0分", 0, "0分"},
      {"15.9分", 15, "15.9分"},     {"1439分", 1439, "1439分"},
      {"1440分", 20, "20分"},       {"2147483648", 20, "20分"},
      {"1e21", 20, "20分"},         {"1e+300分", 20, "20分"},
      {"18446744073709551616", 20, "20分"},
      {"分", std::nullopt, "分"},   {"すぐ", std::nullopt, "すぐ"},
      {"１５分", std::nullopt, "１５分"}, {"-5分", std::nullopt, "-5分"},
  };
  // Each case checks the minutes read and the text the box keeps: 1440 or 1e21 becomes 20分,
  // full-width digits or a minus sign give nothing, and 15.9分 reads as 15.
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(TimeBoxMinutes(text, betList), c.minutes) << c.text;
    EXPECT_EQ(TimeBoxText(text, betList), QString::fromUtf8(c.kept)) << c.text;
  }
  // The same text against the second list gives 15, so the substitute comes from the list passed
  // in.
  EXPECT_EQ(TimeBoxMinutes(QStringLiteral("1e21"), DesignOptions().Combo1List[1]), 15);
  EXPECT_EQ(TimeBoxMinutes(QStringLiteral("1e21"), {}), std::nullopt);  // no list: the design minutes
}

// Index 1 is the 25th here. Its file exists, so nothing is downloaded, and its two venues fill the
// first two frames.
TEST_F(DateChoice, FramesCaptionsAndTimesOfTheDate) {
  writeDay(QStringLiteral("20240525"),
           VenueDay(QStringLiteral("05"), 1, 12, QTime(9, 50)) + VenueDay(QStringLiteral("08"), 1, 11, QTime(10, 5)));
  choose(1);
  const AutoSetupState& s = setup();
  EXPECT_TRUE(downloads.isEmpty());
  EXPECT_TRUE(s.venues[0].shown);
  EXPECT_EQ(s.venues[0].caption, QStringLiteral("東京(3回11日)"));
  EXPECT_EQ(s.venues[1].caption, QStringLiteral("京都(2回7日)"));
  EXPECT_FALSE(s.venues[2].shown);
  const RaceSlotState& first = s.raceSlots[0];
  // With default options the bet time is 15 minutes before the post and the confirm time 10 after,
  // so 9:50 gives 09:35 and 10:00.
  EXPECT_EQ(first.frameCaption, QStringLiteral("1R:9:50"));
  EXPECT_EQ(first.Label3, QStringLiteral("買い目09:35"));
  EXPECT_EQ(first.Label5, QStringLiteral("確定10:00"));
  // RaceSlot takes a venue index and a race number, and the second venue holds races 1 to 11.
  EXPECT_EQ(s.raceSlots[RaceSlot(1, 1)].frameCaption, QStringLiteral("1R:10:05"));
  EXPECT_TRUE(s.raceSlots[RaceSlot(1, 11)].exists);
  EXPECT_FALSE(s.raceSlots[RaceSlot(1, 12)].exists);
  // The runner: frames, height and the tables of the date.
  const AutoRunnerState& r = runner();
  EXPECT_TRUE(r.loaded);
  EXPECT_FALSE(r.visible);
  // Two venue frames give 5160 twips; other tests see 7140 with three.
  EXPECT_EQ(r.heightTwips, 5160);
  EXPECT_FALSE(r.venues[2].frameShown);
  EXPECT_EQ(r.venues[1].frameCaption, QStringLiteral("京都(2回7日)"));
  EXPECT_EQ(r.Frame2Caption, QStringLiteral("2024年05月25日の自動機能メニュー"));
  const AutoRaceTable& t = r.venues[0].table;
  // Rows 2 to 5 hold race label, post, bet and confirm times. Race n sits in column n + 2, so
  // column 14 is empty for the eleven-race venue.
  EXPECT_EQ(t.text(2, 3), QStringLiteral("1R"));
  EXPECT_EQ(t.text(3, 3), QStringLiteral("9:50"));
  EXPECT_EQ(t.text(4, 3), QStringLiteral("09:35"));
  EXPECT_EQ(t.text(5, 3), QStringLiteral("10:00"));
  EXPECT_EQ(t.text(2, 14), QStringLiteral("12R"));
  EXPECT_EQ(t.text(8, 2), QStringLiteral("購入券：額0"));
  EXPECT_EQ(t.text(28, 2), QStringLiteral("結果用　単勝"));
  EXPECT_TRUE(t.text(2, 2).isEmpty());
  EXPECT_TRUE(r.venues[1].table.text(2, 14).isEmpty());
  // Yesterday: simulation only.
  EXPECT_EQ(s.Option1, 0);
  EXPECT_FALSE(s.Option1PurchaseEnabled);
  EXPECT_FALSE(s.Check4Enabled);
}

// Index 0 is the 26th, the only date allowing purchase mode. Auto mode 1 enables Check4, whose
// click reports the 100000 yen amount.
TEST_F(DateChoice, PurchaseModeOnlyForToday) {
  writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)));
  choose(0);
  EXPECT_EQ(setup().Option1, 0);
  EXPECT_TRUE(setup().Option1PurchaseEnabled);
  ChooseAutoMode(1);
  EXPECT_TRUE(setup().Check4Enabled);
  ClickDeposit(true);
  ASSERT_EQ(messages.texts().size(), 1);
  EXPECT_EQ(messages.texts().at(0), QStringLiteral("自動入金を希望の際は銀行残高および上記金額を確認の上、実行して下さい。\r\r"
                                                   "     現在の希望入金額：100000円"));
  ChooseAutoMode(0);
  EXPECT_FALSE(setup().Check4);
  EXPECT_FALSE(setup().Check4Enabled);
  // Choosing the date again goes back to simulation.
  ChooseAutoMode(1);
  ChooseAutoDate(0);
  EXPECT_EQ(setup().Option1, 0);
}

// The first box sets the bet offset and the second the confirm offset: 20分 and 7分 move 10:00 to
// 09:40 and 10:07. Texts without a number fall back to 15 and 10.
TEST_F(DateChoice, TheBetAndResultMinutesComeFromTheOptions) {
  liveOptions().Combo1Text = {QStringLiteral("20分"), QStringLiteral("7分")};
  writeDay(QStringLiteral("20240525"), VenueDay(QStringLiteral("05"), 1, 3, QTime(10, 0)));
  choose(1);
  EXPECT_EQ(setup().raceSlots[0].BetTime, QStringLiteral("09:40"));
  EXPECT_EQ(setup().raceSlots[0].ConfirmTime, QStringLiteral("10:07"));
  liveOptions().Combo1Text = {QStringLiteral("分"), QStringLiteral("")};
  ChooseAutoDate(1);
  EXPECT_EQ(setup().raceSlots[0].BetTime, QStringLiteral("09:45"));
  EXPECT_EQ(setup().raceSlots[0].ConfirmTime, QStringLiteral("10:10"));
}

// Race numbers 13 and 0 and an empty post time take no slot, leaving races 1 and 3 in slots 0 and
// 2.
TEST_F(DateChoice, LinesWithoutAPlaceTakeNoSlot) {
  writeDay(QStringLiteral("20240525"),
           {RaLine(QStringLiteral("05"), QStringLiteral("1"), QStringLiteral("10:00:00")),
            RaLine(QStringLiteral("05"), QStringLiteral("13"), QStringLiteral("10:30:00")),
            RaLine(QStringLiteral("05"), QStringLiteral("0"), QStringLiteral("10:30:00")),
            RaLine(QStringLiteral("05"), QStringLiteral("2"), QString()),
            RaLine(QStringLiteral("05"), QStringLiteral("3"), QStringLiteral("11:00:00"))});
  choose(1);
  int shown = 0;
  for (const RaceSlotState& slot : setup().raceSlots) shown += slot.exists ? 1 : 0;
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(setup().raceSlots[2].exists);
  EXPECT_FALSE(setup().raceSlots[1].exists);
}

// Index 2 is the 19th, which has no file. The hook writes it during the download, recorded as path
// and date key joined by a bar.
TEST_F(DateChoice, AMissingFileIsDownloaded) {
  onDownload = [](const QString& path) {
    writeCp932Lines(path, VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)));
  };
  choose(2);
  ASSERT_EQ(downloads.size(), 1);
  EXPECT_EQ(downloads.at(0), paths::dayFilePath(QStringLiteral("20240519")) + QStringLiteral("|20240519"));
  EXPECT_TRUE(setup().raceSlots[11].exists);
  EXPECT_TRUE(runner().venues[0].table.built);
}

// With no file after the download, the first venue frame shows without races, and every table of
// the earlier date is cleared.
TEST_F(DateChoice, AFileStillMissingShowsTheVenuesWithoutRaces) {
  writeDay(QStringLiteral("20240525"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)));
  choose(1);
  ASSERT_TRUE(runner().venues[0].table.built);
  ChooseAutoDate(2);  // 20240519: no file, and the download brings none
  EXPECT_EQ(downloads.size(), 1);
  EXPECT_TRUE(setup().venues[0].shown);
  EXPECT_FALSE(setup().venues[1].shown);
  for (const RaceSlotState& slot : setup().raceSlots) EXPECT_FALSE(slot.exists);
  // No table of the earlier date is left to run.
  for (const RunnerVenue& v : runner().venues) {
    EXPECT_FALSE(v.table.built);
    EXPECT_FALSE(v.table.hasRaceToRun());
  }
  EXPECT_EQ(runner().heightTwips, 3195);
}

// Moving from three venues to one must drop the third table and frame, empty the second, and clear
// the check boxes set before.
TEST_F(DateChoice, ADateChoiceClearsTheTablesOfVenuesTheDateLacks) {
  writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 12, QTime(9, 50)) +
                                           VenueDay(QStringLiteral("07"), 1, 12, QTime(10, 10)));
  writeDay(QStringLiteral("20240525"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)));
  choose(0);
  EXPECT_TRUE(runner().venues[2].table.built);
  EXPECT_EQ(runner().heightTwips, 7140);
  ClickVenueBox(0, true);
  ChooseAutoDate(1);
  EXPECT_FALSE(runner().venues[2].table.built);
  EXPECT_FALSE(runner().venues[2].frameShown);
  // 京都 has no race on the file of the 25th, so its table holds nothing either.
  EXPECT_FALSE(runner().venues[1].table.hasRaceToRun());
  EXPECT_FALSE(setup().venues[0].Check3);
  for (const RaceSlotState& slot : setup().raceSlots) EXPECT_FALSE(slot.Check2);
}

// One race for each of two venues is judged damaged. Yes starts a download whose hook keeps every
// line not starting with RA, so KL and KT survive.
TEST_F(DateChoice, ADamagedFileAsksAndYesDownloadsItAnewKeepingTheProgramsLines) {
  const QString kl = QStringLiteral("KL,枠,1-2,1000,,確定処理,東京01R,");
  const QString kt = QStringLiteral("KT,0501,1-2,");
  writeDay(QStringLiteral("20240525"),
           {RaLine(QStringLiteral("05"), QStringLiteral("1"), QStringLiteral("10:00:00")), kl,
            RaLine(QStringLiteral("08"), QStringLiteral("1"), QStringLiteral("10:00:00")), kt});
  // The download of the day keeps the program's own lines and brings the service's anew.
  onDownload = [](const QString& path) {
    linefile::rewrite(path, [](const QStringList& lines) {
      QStringList kept;
      for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("RA"))) kept << line;
      }
      return kept + VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
             VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 5));
    });
  };
  messages.answer(MsgAnswer::Yes);
  choose(1);
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_EQ(messages.shown().at(0).text, QStringLiteral("データが破損しています。\r\n読み込みなおしますか？\r\n"));
  EXPECT_EQ(messages.shown().at(0).buttons, MsgButtons::YesNo);
  EXPECT_EQ(messages.shown().at(0).icon, MsgIcon::Question);
  EXPECT_EQ(downloads.size(), 1);
  const QStringList lines = readCp932Lines(paths::dayFilePath(QStringLiteral("20240525")));
  EXPECT_TRUE(lines.contains(kl));
  EXPECT_TRUE(lines.contains(kt));
  EXPECT_TRUE(runner().venues[1].table.built);
  EXPECT_TRUE(setup().raceSlots[RaceSlot(1, 12)].exists);
}

// The user asks for the program's end during the chosen day's download, which brings a
// damaged file: no damaged-day question follows, the date stays as it was read (its first
// venue without a table), nothing more is downloaded, and the program ends.
TEST_F(DateChoice, AnEndAskedDuringTheDaysDownloadAsksNothingAndLeavesTheDateAsRead) {
  // The test ends the program, so this guard resets the run state when the scope exits.
  struct NewStart {
    ~NewStart() { resetRunState(); }
  } newStart;
  AnsweredInTheirOwnLoop boxes;
  onDownload = [this](const QString& path) {
    const WorkScope download;  // the download lets events through
    EndProgram();
    // The first download brings too few races; a second (had one begun) the whole day.
    writeCp932Lines(path, downloads.size() == 1
                              ? QStringList{RaLine(QStringLiteral("05"), QStringLiteral("1"), QStringLiteral("10:00:00"))}
                              : VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)));
  };
  // A Yes would lead to a second download if the question were asked, so the single download
  // counted below also shows none was put.
  boxes.answer(MsgAnswer::Yes);
  choose(2);  // 20240519: no day file yet
  EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(boxes.endedBeforeAnswer.isEmpty());
  EXPECT_EQ(downloads.size(), 1);
  // The index stays 2 and the one-race file is kept as read: its race has a slot but the first
  // venue no table.
  EXPECT_EQ(setup().ListIndex, 2);
  EXPECT_TRUE(setup().raceSlots[0].exists);
  EXPECT_FALSE(runner().venues[0].table.built);
  EXPECT_TRUE(ProgramEndsInEventLoop());
}

// Answering No downloads nothing and leaves the two-line file untouched; the second venue's race
// gets no slot, and the mode stays simulation.
TEST_F(DateChoice, ADamagedFileAnsweredNoLeavesTheFirstVenueWithoutTable) {
  writeDay(QStringLiteral("20240525"), {RaLine(QStringLiteral("05"), QStringLiteral("1"), QStringLiteral("10:00:00")),
                                        RaLine(QStringLiteral("08"), QStringLiteral("1"), QStringLiteral("10:00:00"))});
  messages.answer(MsgAnswer::No);
  choose(1);
  EXPECT_EQ(messages.shown().size(), 1);
  EXPECT_TRUE(downloads.isEmpty());
  EXPECT_TRUE(setup().venues[0].shown);
  EXPECT_TRUE(setup().raceSlots[0].exists);
  EXPECT_FALSE(runner().venues[0].table.built);
  EXPECT_FALSE(setup().raceSlots[RaceSlot(1, 1)].exists);
  EXPECT_EQ(setup().Option1, 0);
  EXPECT_TRUE(readCp932Lines(paths::dayFilePath(QStringLiteral("20240525"))).size() == 2);
}

}  // namespace
}  // namespace bv::test
