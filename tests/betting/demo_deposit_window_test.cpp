#include <gtest/gtest.h>

#include "views/gui/bet_list_window.h"
#include "betting/gui/purchase_window.h"
#include "planners/course_tables.h"
#include "demo_standin.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/shell_forms.h"
#include "shell/shell_window_fixture.h"
#include "standin_fixture.h"
#include "support/qt_printers.h"

using namespace bv;

namespace {

class DemoDeposit : public test::ShellWindows {};

}  // namespace

// A demo program folder with the clock on its newest race day: the picture button
// "JRA I-PAT" opens the deposit dialog, and a deposit through the stand-in's executable
// leaves its NK line in that day's file.
TEST_F(DemoDeposit, PictureButtonSixDepositsThroughTheStandin) {
  test::StandinProcess standin;
  test::StartDemoWithStandin(home, standin);
  if (HasFatalFailure()) return;

  RegisterShellForms();
  RP1010& main = MainWindow();
  ShowMainWindow(main);
  Image1_Click(main, 6);
  auto* dialog = qobject_cast<IPAT_D*>(forms::loaded("IPAT_D"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->Label1->text(), "I-PAT入金処理  本日初回");
  dialog->KT->setText("5000");
  if (qEnvironmentVariableIsSet("BV_SHOT")) dialog->grab().save(qEnvironmentVariable("BV_SHOT"));
  // While the dialog is shown the picture menu does nothing.
  Image1_Click(main, 6);
  EXPECT_TRUE(messages.texts().isEmpty());

  messages.answer(MsgAnswer::Yes);
  dialog->NSet(0)->click();
  EXPECT_EQ(messages.texts().last(),
            "5000円の入金を受け付けました\r入金の処理結果はIPATホームページの入出金履歴で確認してください。");
  const QStringList lines = test::readCp932Lines(home.file("Data/20260510.data"));
  EXPECT_EQ(lines.last(), "NK,5000");
  EXPECT_EQ(forms::loaded("IPAT_D"), nullptr);
  const QString log = standin.stop();
  EXPECT_TRUE(log.contains("deposit POST /standin-account/nyukin 200")) << log.toStdString();

  // The menu's 買い目結果一覧表示 shows the bet list of the chosen race.
  main.List1->setCurrentRow(0);
  main.List2->setCurrentRow(0);
  ASSERT_GT(main.List3->count(), 0);
  {
    const QSignalBlocker quiet(main.List3);  // the race is chosen without its analysis
    main.List3->setCurrentRow(main.List3->count() - 1);
  }
  for (int r = 0; r < 3; ++r) {
    CourseResultTable()[static_cast<size_t>(CourseCell(0, 6, r))] = QStringLiteral("%1").arg(r + 3, 2, 10, QLatin1Char('0'));
    CourseResultTable()[static_cast<size_t>(CourseCell(1, 1, r))] = QStringLiteral("%1-%2").arg(r + 1).arg(r + 4);
    CourseResultTable()[static_cast<size_t>(CourseCell(2, 7, r))] = QStringLiteral("0%1-1%2").arg(r + 1).arg(r);
  }
  K_Click();
  auto* list = qobject_cast<RP4999*>(forms::loaded("RP4999"));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(list->Label1->text().startsWith("2026年05月10日"));
  EXPECT_EQ(list->MSFx->item(3, 2)->text(), "単勝買い目:1");
  if (qEnvironmentVariableIsSet("BV_SHOT2")) list->grab().save(qEnvironmentVariable("BV_SHOT2"));
  EXPECT_TRUE(test::readCp932Lines(home.file("Data/20260510.data")).last().startsWith("DD,20260510"));
  BlankCourseTables();
}
