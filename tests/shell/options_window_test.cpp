// The options window: OK saves and recomputes the pauses, a PIN mismatch saves nothing,
// Cancel restores, the close box keeps the edits live; the time boxes take minutes within a
// day.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "autorun/auto_setup_procedures.h"
#include "autorun/autorun_fixture.h"
#include "autorun/autorun_session.h"
#include "platform/app_paths.h"
#include "shell/gui/options_window.h"
#include "shell/options_procedures.h"
#include "shell_window_fixture.h"
#include "support/user_input.h"

using namespace bv;
using test::config;
using test::setConfig;
using test::writeCp932Lines;

namespace {

class OptionsWindowTest : public test::ShellWindows {
 protected:
  HzCom024& openOptions() {
    HzCom024_Setup();
    M_Settei_Click(MainWindow());
    return OptionsWindow();
  }
};

}  // namespace

TEST_F(OptionsWindowTest, OkSavesTheSettingsAndRecomputesThePauses) {
  HzCom024& w = openOptions();
  RP1010& main = MainWindow();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(main.isVisible());
  EXPECT_FALSE(main.Timer->isActive());
  main.Image1(26)->hide();

  ASSERT_EQ(w.Combo2->itemText(2), QStringLiteral("0.7秒　遅いパソコン"));
  w.Combo2->setCurrentIndex(2);
  w.Combo1(0)->setCurrentIndex(w.Combo1(0)->findText(QStringLiteral("12分")));
  w.Option1(2)->click();
  w.P_Opt2(2)->click();
  w.P2_Check1(3)->click();
  const char* logins[] = {"inet-id", "12345678", "9876", "5555", "9876"};
  for (int i = 0; i < 5; ++i) w.P0_TXT4(i)->setText(QString::fromLatin1(logins[i]));
  w.F_Command1->click();

  EXPECT_EQ(config("T10"), QStringLiteral("0.7秒　遅いパソコン"));
  EXPECT_EQ(config("T8"), QStringLiteral("12分"));
  EXPECT_EQ(config("T9"), QStringLiteral("10分"));
  EXPECT_EQ(config("C4"), QStringLiteral("1"));
  EXPECT_EQ(config("C9"), QStringLiteral("2"));
  EXPECT_EQ(config("C10"), QStringLiteral("2"));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(secrets::store().read(QStringLiteral("IPAT%1").arg(i + 1)),
              QString::fromLatin1(logins[i]));
  const QString file = test::settingsFileText();
  EXPECT_FALSE(file.contains(QStringLiteral("IPAT")));
  EXPECT_FALSE(file.contains(QStringLiteral("inet-id")));
  EXPECT_FALSE(file.contains(QStringLiteral("9876")));
  EXPECT_EQ(runState().downloadStepDelay, 700);
  EXPECT_EQ(runState().lineSaveDelay, 3);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(main.isVisible());
  EXPECT_TRUE(main.Timer->isActive());
  EXPECT_FALSE(main.Image1(26)->isHidden());
}

TEST_F(OptionsWindowTest, DifferentPinsShowTheCommunicationTabWithEmptyPinBoxes) {
  HzCom024& w = openOptions();
  w.P0_TXT4(0)->setText(QStringLiteral("inet-id"));
  w.P0_TXT4(2)->setText(QStringLiteral("1234"));
  w.P0_TXT4(4)->setText(QStringLiteral("1235"));
  w.F_Command1->click();
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("暗証番号が同じではありません。\r暗証番号を入力して下さい")});
  EXPECT_EQ(w.F_Tab->currentIndex(), 1);
  EXPECT_TRUE(w.P0_TXT4(2)->text().isEmpty());
  EXPECT_TRUE(w.P0_TXT4(4)->text().isEmpty());
  EXPECT_EQ(w.P0_TXT4(0)->text(), QStringLiteral("inet-id"));
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(secrets::store().read(QStringLiteral("IPAT1")));
  EXPECT_EQ(runState().downloadStepDelay, 800);
}

TEST_F(OptionsWindowTest, CancelRestoresTheStoredValuesAndLeavesTheTimerOff) {
  setConfig("T8", QStringLiteral("18分"));
  setConfig("C9", QStringLiteral("0"));
  secrets::store().write(QStringLiteral("IPAT1"), QStringLiteral("saved-id"));
  HzCom024& w = openOptions();
  RP1010& main = MainWindow();
  w.Combo1(0)->setEditText(QStringLiteral("6分"));
  w.P0_TXT4(0)->setText(QStringLiteral("typed-id"));
  w.Option1(3)->click();
  EXPECT_EQ(liveOptions().P0_TXT4[0], QStringLiteral("typed-id"));
  w.F_Command2->click();
  EXPECT_EQ(w.Combo1(0)->currentText(), QStringLiteral("18分"));
  EXPECT_EQ(w.P0_TXT4(0)->text(), QStringLiteral("saved-id"));
  EXPECT_EQ(liveOptions().P0_TXT4[0], QStringLiteral("saved-id"));
  EXPECT_TRUE(w.Option1(0)->isChecked());
  EXPECT_EQ(liveOptions().Option1, 0);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(main.isVisible());
  EXPECT_FALSE(main.Timer->isActive());
  EXPECT_EQ(config("T8"), QStringLiteral("18分"));
}

TEST_F(OptionsWindowTest, CloseBoxKeepsTheEditsLiveAndUnsaved) {
  HzCom024& w = openOptions();
  w.Combo1(1)->setEditText(QStringLiteral("7分"));
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(forms::loaded(QStringLiteral("HzCom024")), &w);  // hidden, not unloaded
  EXPECT_EQ(liveOptions().Combo1Text[1], QStringLiteral("7分"));
  EXPECT_EQ(config("T9"), QString());
  EXPECT_TRUE(MainWindow().isVisible());
  EXPECT_TRUE(MainWindow().Timer->isActive());
}

TEST_F(OptionsWindowTest, PinBoxesShowNoCharacters) {
  HzCom024& w = openOptions();
  for (int i = 0; i < 5; ++i)  // the PIN twice and the P-ARS number are masked
    EXPECT_EQ(w.P0_TXT4(i)->echoMode() == QLineEdit::Normal, i == 0 || i == 1) << i;
  EXPECT_FALSE(w.P2_Check1(8)->isEnabled());
  EXPECT_TRUE(w.P2_Check1(9)->isChecked());
  EXPECT_EQ(w.P0_TXT1->text(), QStringLiteral("2005/01/05"));
}

TEST_F(OptionsWindowTest, EveryNoteShowsAllItsLines) {
  HzCom024& w = openOptions();
  for (int tab = 0; tab < w.F_Tab->count(); ++tab) {
    w.F_Tab->setCurrentIndex(tab);
    QApplication::processEvents();
    for (const QLabel* note : w.F_Tab->widget(tab)->findChildren<QLabel*>()) {
      if (!note->wordWrap()) continue;
      EXPECT_GE(note->height(), note->heightForWidth(note->width()))
          << note->text().toStdString();
    }
  }
}

TEST_F(OptionsWindowTest, ReadingTheOptionsMakesNoWindowAndTheFirstOpenedShowsThem) {
  setConfig("T8", QStringLiteral("18分"));
  setConfig("C9", QStringLiteral("2"));
  secrets::store().write(QStringLiteral("IPAT1"), QStringLiteral("saved-id"));
  HzCom024_Setup();
  EXPECT_EQ(forms::loaded(QStringLiteral("HzCom024")), nullptr);
  M_Settei_Click(MainWindow());
  HzCom024& w = OptionsWindow();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Combo1(0)->currentText(), QStringLiteral("18分"));
  EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("1.0秒"));
  EXPECT_GT(w.Combo2->count(), 2);
  EXPECT_TRUE(w.Option1(2)->isChecked());
  EXPECT_EQ(w.P0_TXT4(0)->text(), QStringLiteral("saved-id"));
}

void typeInto(QLineEdit* box, const QString& typed) {
  for (const QChar ch : typed) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(box, &press);
  }
}

// 加入者番号 and P-ARS番号 take digits only, up to the count the service uses: a refused
// character (typed or pasted) leaves the box as it was and the note under the boxes says
// what the box needs, until the box holds a value it can use or the window is opened again.
TEST_F(OptionsWindowTest, DigitBoxesTakeOnlyTheirDigitsAndSaySo) {
  HzCom024& w = openOptions();
  struct Case {
    int box;
    const char* typed;
    const char* kept;
    const char* note;
  };
  const Case cases[] = {
      {1, "12ab34-5678", "12345678", ""},  // the eighth digit makes it usable
      {1, "123456789", "12345678", "加入者番号は半角数字8桁で入力して下さい。"},
      {3, "5x６78", "578", "P-ARS番号は半角数字4桁で入力して下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QLineEdit* box = w.P0_TXT4(c.box);
    box->clear();
    w.LoginNote->clear();
    typeInto(box, QString::fromUtf8(c.typed));
    EXPECT_EQ(box->text(), QString::fromUtf8(c.kept));
    EXPECT_EQ(liveOptions().P0_TXT4[static_cast<size_t>(c.box)], QString::fromUtf8(c.kept));
    EXPECT_EQ(w.LoginNote->text(), QString::fromUtf8(c.note));
  }
  QLineEdit* number = w.P0_TXT4(1);
  number->clear();
  number->insert(QStringLiteral("12ab34-5678"));  // a paste
  EXPECT_TRUE(number->text().isEmpty());
  EXPECT_EQ(w.LoginNote->text(), QStringLiteral("加入者番号は半角数字8桁で入力して下さい。"));
  if (qEnvironmentVariableIsSet("BV_SHOT")) {
    w.F_Tab->setCurrentIndex(1);
    w.grab().save(qEnvironmentVariable("BV_SHOT"));
  }
  w.showLiveOptions();  // opened again
  EXPECT_TRUE(w.LoginNote->text().isEmpty());
}

// The red note goes as soon as the box it speaks of holds a value it can use (all its
// digits, or nothing); a box still short of its digits, or another box, leaves it.
TEST_F(OptionsWindowTest, TheNoteGoesWhenItsBoxIsCorrected) {
  HzCom024& w = openOptions();
  const QString needs8 = QStringLiteral("加入者番号は半角数字8桁で入力して下さい。");
  QLineEdit* number = w.P0_TXT4(1);
  QLineEdit* pars = w.P0_TXT4(3);
  number->clear();
  pars->clear();

  typeInto(number, QStringLiteral("123a"));
  EXPECT_EQ(w.LoginNote->text(), needs8);
  typeInto(number, QStringLiteral("4567"));
  EXPECT_EQ(w.LoginNote->text(), needs8) << "seven digits are not yet usable";
  typeInto(pars, QStringLiteral("1234"));
  EXPECT_EQ(w.LoginNote->text(), needs8) << "another box's value leaves the note";
  typeInto(number, QStringLiteral("8"));
  EXPECT_TRUE(w.LoginNote->text().isEmpty());
  EXPECT_EQ(UnusableLoginBox(liveOptions()), -1);

  // Emptied: a value the service is not given, usable too.
  typeInto(pars, QStringLiteral("x"));
  EXPECT_EQ(w.LoginNote->text(), QStringLiteral("P-ARS番号は半角数字4桁で入力して下さい。"));
  pars->setSelection(0, 4);
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(pars, &erase);
  EXPECT_TRUE(pars->text().isEmpty());
  EXPECT_TRUE(w.LoginNote->text().isEmpty());
}

// A number typed into 買目処理 or 結果 means minutes within a day: a larger one is kept as
// the nearest entry of its box's list, saved so, and the automatic setup's race times,
// computed when its date is chosen, move the post time by that many minutes.
TEST_F(OptionsWindowTest, HugeMinutesTypedIntoTheTimeBoxesAreKeptAsTheirListsLargest) {
  const struct {
    const char* bet;
    const char* result;
  } cases[] = {{"2147483648", "1e21"}, {"1e21分", "2147483648分"}};
  writeCp932Lines(paths::dayFilePath(QStringLiteral("20240526")),
                  test::VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                      test::VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 5)));
  LoadMainSchedule(MainWindow());
  for (const auto& c : cases) {
    HzCom024& w = openOptions();
    for (int box : {0, 1}) {
      QLineEdit* edit = w.Combo1(box)->lineEdit();
      edit->selectAll();
      test::UserTypes(edit, QString::fromUtf8(box == 0 ? c.bet : c.result));
    }
    w.F_Command1->click();
    EXPECT_FALSE(w.isVisible()) << c.bet;
    EXPECT_EQ(w.Combo1(0)->currentText(), QStringLiteral("20分")) << c.bet;
    EXPECT_EQ(w.Combo1(1)->currentText(), QStringLiteral("15分")) << c.bet;
    EXPECT_EQ(config("T8"), QStringLiteral("20分")) << c.bet;
    EXPECT_EQ(config("T9"), QStringLiteral("15分")) << c.bet;

    OpenAutoSetup(runTables().schedule, QStringLiteral("20240526"));
    ChooseAutoDate(0);
    const RaceSlotState& race = autoRun().setup.raceSlots[0];
    EXPECT_EQ(race.PostTime, QStringLiteral("10:00")) << c.bet;
    EXPECT_EQ(race.BetTime, QStringLiteral("09:40")) << c.bet;
    EXPECT_EQ(race.ConfirmTime, QStringLiteral("10:15")) << c.bet;
    resetAutoRun();
  }
}

// A value the settings file already holds beyond a day is read as the list's largest too.
TEST_F(OptionsWindowTest, StoredMinutesBeyondADayAreReadAsTheListsLargest) {
  setConfig("T8", QStringLiteral("2147483648"));
  setConfig("T9", QStringLiteral("1e+300分"));
  HzCom024& w = openOptions();
  EXPECT_EQ(w.Combo1(0)->currentText(), QStringLiteral("20分"));
  EXPECT_EQ(w.Combo1(1)->currentText(), QStringLiteral("15分"));
  EXPECT_EQ(liveOptions().Combo1Text, (std::array<QString, 2>{QStringLiteral("20分"), QStringLiteral("15分")}));
}
