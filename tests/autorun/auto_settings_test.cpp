/*
 * Tests how the automatic purchase setup reads and writes its values in the settings store. It
 * uses the BV2_AUTO application, sections named RP7100 followed by a control's name, and two-digit
 * keys. An empty store opens with the design values, and stored values come back when the setup is
 * opened. Opening without an edit writes nothing, and neither does a save while loading. A ticked
 * stop box or a chosen base course writes every value at once.
 */
#include <QFile>

#include "autorun/auto_settings.h"
#include "autorun_fixture.h"
#include "platform/settings_store.h"

namespace bv::test {
namespace {

const QString kApp = QStringLiteral("BV2_AUTO");

// Returns <missing> for an absent key, so a test can tell an absent value from an empty one.
QString stored(const char* section, const char* key) {
  return settings::store().get(kApp, QStringLiteral("RP7100.") + QString::fromLatin1(section),
                               QString::fromLatin1(key), QStringLiteral("<missing>"));
}

void store(const char* section, const char* key, const QString& value) {
  settings::store().set(kApp, QStringLiteral("RP7100.") + QString::fromLatin1(section),
                        QString::fromLatin1(key), value);
}

// Syncs first so the file on disk holds every set; a file without the text BV2_AUTO means nothing
// of the setup was written.
bool settingsFileHasAuto() {
  settings::store().sync();
  QFile f(settings::store().fileName());
  return f.open(QIODevice::ReadOnly) && f.readAll().contains("BV2_AUTO");
}

using AutoSettings = AutorunTest;

TEST_F(AutoSettings, EmptyStoreOpensWithTheDesignValues) {
  open();
  const AutoSetupState& s = setup();
  const QStringList design = {QStringLiteral("４回"), QStringLiteral("120％"), QStringLiteral("３回"),
                              QStringLiteral("50％"), QStringLiteral("1R")};
  // The fifteen stop boxes take the five design values in turn, so index 7 gets design[2], ３回.
  for (int i = 0; i < 15; ++i) {
    EXPECT_FALSE(s.Check1[i]);
    EXPECT_FALSE(s.Combo1Enabled[i]);
    EXPECT_EQ(s.Combo1[i], design.at(i % 5)) << i;
  }
  for (const SetupVenue& v : s.venues) {
    EXPECT_FALSE(v.Check5);
    EXPECT_EQ(v.Text2, QStringLiteral("100"));
    EXPECT_EQ(v.Combo3, QStringLiteral("枠連：ﾋﾞｸﾄﾘｰｺｰｽ"));
  }
  for (const RaceSlotState& slot : s.raceSlots) EXPECT_EQ(slot.Combo2, QStringLiteral("枠連：ﾋﾞｸﾄﾘｰｺｰｽ"));
  EXPECT_EQ(s.Text1, QStringLiteral("100000"));
  EXPECT_EQ(StopConditionList(1).size(), 32);
  EXPECT_EQ(StopConditionList(3).size(), 32);
  EXPECT_EQ(StopConditionList(0).last(), QStringLiteral("２０回"));
}

TEST_F(AutoSettings, StoredValuesComeBackAndStartRacesWithoutRBecome1R) {
  store("Check1", "07", QStringLiteral("1"));
  store("Check5", "02", QStringLiteral("1"));
  // Index 4 is a start-race box (4 % 5 = 4): a stored 5 without R comes back as 1R, while 5R at
  // index 9 is kept.
  store("Combo1", "04", QStringLiteral("5"));
  store("Combo1", "09", QStringLiteral("5R"));
  store("Combo1", "07", QStringLiteral("２回"));
  store("Combo1", "01", QString());  // an empty text keeps the design value
  store("Text2", "01", QStringLiteral("300"));
  store("Text1", "Text", QStringLiteral("50000"));
  store("Combo3", "00", QStringLiteral("馬連：ｽﾃﾃﾞｨｺｰｽ"));
  store("Combo2", "00", QStringLiteral("単勝：ﾍﾞｰｼｯｸ"));
  open();
  const AutoSetupState& s = setup();
  EXPECT_EQ(s.Combo1[4], QStringLiteral("1R"));
  EXPECT_EQ(s.Combo1[9], QStringLiteral("5R"));
  EXPECT_EQ(s.Combo1[7], QStringLiteral("２回"));
  // Combo1 01 was stored empty, so index 1 keeps its design value, 120％.
  EXPECT_EQ(s.Combo1[1], QStringLiteral("120％"));
  EXPECT_TRUE(s.Check1[7]);
  // A stored tick also enables the box's value, as clicking the box would.
  EXPECT_TRUE(s.Combo1Enabled[7]);
  EXPECT_TRUE(s.venues[2].Check5);
  EXPECT_EQ(s.venues[1].Text2, QStringLiteral("300"));
  EXPECT_EQ(s.Text1, QStringLiteral("50000"));
  // The base course is restored without reaching the races, which keep their own.
  EXPECT_EQ(s.venues[0].Combo3, QStringLiteral("馬連：ｽﾃﾃﾞｨｺｰｽ"));
  EXPECT_EQ(s.raceSlots[0].Combo2, QStringLiteral("単勝：ﾍﾞｰｼｯｸ"));
  EXPECT_EQ(s.raceSlots[1].Combo2, kDesignCourseText);
  EXPECT_FALSE(s.SettingsLoadingFlag);
}

TEST_F(AutoSettings, OpeningWithoutAnEditWritesNothing) {
  open();
  EndAutoPurchase();
  EXPECT_FALSE(settingsFileHasAuto());
}

TEST_F(AutoSettings, TickingAStopBoxEnablesItsValueAndStoresAllValues) {
  open();
  // One tick writes every section, not only Check1; the untouched keys hold their design values,
  // e.g. Combo1 14 holds 1R since 14 % 5 = 4.
  ClickStopCondition(6, true);
  EXPECT_TRUE(setup().Combo1Enabled[6]);
  EXPECT_EQ(stored("Check1", "06"), QStringLiteral("1"));
  EXPECT_EQ(stored("Check1", "05"), QStringLiteral("0"));
  EXPECT_EQ(stored("Combo1", "14"), QStringLiteral("1R"));
  EXPECT_EQ(stored("Check5", "02"), QStringLiteral("0"));
  EXPECT_EQ(stored("Text2", "02"), QStringLiteral("100"));
  EXPECT_EQ(stored("Combo3", "02"), kDesignCourseText);
  EXPECT_EQ(stored("Combo2", "35"), kDesignCourseText);
  EXPECT_EQ(stored("Text1", "Text"), QStringLiteral("100000"));
  ClickStopCondition(6, false);
  EXPECT_FALSE(setup().Combo1Enabled[6]);
  EXPECT_EQ(stored("Check1", "06"), QStringLiteral("0"));

  // Reopened: the box is ticked and its value box enabled.
  ClickStopCondition(6, true);
  // Ending the setup after a tick and opening it again must read back both the tick and the
  // enabled value box.
  EndAutoPurchase();
  open();
  EXPECT_TRUE(setup().Check1[6]);
  EXPECT_TRUE(setup().Combo1Enabled[6]);
}

TEST_F(AutoSettings, NothingIsSavedWhileLoading) {
  // With the loading flag set, a save writes nothing, so values still being loaded are not written
  // back half-done.
  setup().SettingsLoadingFlag = true;
  SaveAutoProgramSettings(setup());
  EXPECT_FALSE(settingsFileHasAuto());
}

TEST_F(AutoSettings, ABaseCourseReachesTheVenuesTwelveRacesAndIsStored) {
  open();
  const int position = BaseCourseList().indexOf(QStringLiteral("馬連：ｼﾞｬｯｸﾎﾟｯﾄｺｰｽ"));
  // The base course chosen for venue 1 reaches its twelve race slots as the course text without
  // the trailing ｺｰｽ; venue 0 keeps the design course.
  ChooseBaseCourse(1, position);
  for (int race = 1; race <= 12; ++race) {
    EXPECT_EQ(setup().raceSlots[RaceSlot(1, race)].Combo2, QStringLiteral("馬連：ｼﾞｬｯｸﾎﾟｯﾄ"));
    EXPECT_EQ(setup().raceSlots[RaceSlot(0, race)].Combo2, kDesignCourseText);
  }
  // Combo2 keys 12 and 23 hold the course and key 11 does not, so venue 1's stored race slots run
  // from 12 to 23.
  EXPECT_EQ(stored("Combo3", "01"), QStringLiteral("馬連：ｼﾞｬｯｸﾎﾟｯﾄｺｰｽ"));
  EXPECT_EQ(stored("Combo2", "12"), QStringLiteral("馬連：ｼﾞｬｯｸﾎﾟｯﾄ"));
  EXPECT_EQ(stored("Combo2", "23"), QStringLiteral("馬連：ｼﾞｬｯｸﾎﾟｯﾄ"));
  EXPECT_EQ(stored("Combo2", "11"), kDesignCourseText);
}

}  // namespace
}  // namespace bv::test
