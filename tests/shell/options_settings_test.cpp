// The settings keys and the options' set-up and OK as procedures over the live settings.
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/secret_store.h"
#include "platform/settings_store.h"
#include "shell/options_procedures.h"
#include "run/run_state.h"
#include "shell/settings_keys.h"
#include "config_helpers.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

// Reports itself as persistent, so a save does not bring up the warning for login data kept only
// for the run.
class KeptSecrets : public MemorySecretStore {
 public:
  bool persistent() const override { return true; }
};

// A keyring that holds entries but cannot be read (locked, or access refused).
class UnreadableSecrets : public KeptSecrets {
 public:
  // Every read fails as though the keyring were locked. held reads through the base class to show
  // what is really stored.
  std::optional<QString> read(const QString&) override { return std::nullopt; }
  std::optional<QString> held(const QString& key) { return KeptSecrets::read(key); }
};

// Each test starts with a reset run state, empty Settings and a new persistent keyring. The
// keyring is dropped at teardown so the next test cannot see it.
struct Options : ::testing::Test {
  test::TempHome home;
  ScriptedMessages messages;
  OptionsState o = DesignOptions();
  void SetUp() override {
    resetRunState();
    currentSettings() = Settings{};
    secrets::setStore(std::make_unique<KeptSecrets>());
  }
  void TearDown() override { secrets::setStore(nullptr); }
  static void store(const char* key, const QString& value) { test::setConfig(key, value); }
  static QString stored(const char* key) { return test::config(key); }
};

}  // namespace

// The list runs from 0.5 to 3.0 seconds in steps of 0.1, which gives (3.0 − 0.5) / 0.1 + 1 = 26
// entries. Suffixes sit only on 0.7, 1.0 and 1.3.
TEST_F(Options, DelayListHas26EntriesWithTheirSuffixes) {
  const QStringList list = DelayList();
  ASSERT_EQ(list.size(), 26);
  EXPECT_EQ(list.first(), QStringLiteral("0.5秒"));
  EXPECT_EQ(list[2], QStringLiteral("0.7秒　遅いパソコン"));
  EXPECT_EQ(list[5], QStringLiteral("1.0秒　普通のパソコン"));
  EXPECT_EQ(list[8], QStringLiteral("1.3秒　早いパソコン"));
  EXPECT_EQ(list[9], QStringLiteral("1.4秒"));
  EXPECT_EQ(list.last(), QStringLiteral("3.0秒"));
}

TEST_F(Options, EmptyStoreGivesTheFirstStartState) {
  FillOptionsFromStore(o);
  EXPECT_EQ(o.P_Opt2, 1);  // C10 defaults to "1"
  EXPECT_EQ(o.Option1, 0);
  EXPECT_EQ(o.Combo1Text[0], QStringLiteral("15分"));
  EXPECT_EQ(o.Combo1Text[1], QStringLiteral("10分"));
  EXPECT_EQ(o.Combo2Text, QStringLiteral("1.0秒"));
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(o.P2_Check1[i]) << i;
  EXPECT_TRUE(o.P2_Check1[8]);
  EXPECT_TRUE(o.P2_Check1[9]);
  // The two time lists hold 16 and 9 entries.
  EXPECT_EQ(o.Combo1List[0].size(), 16);
  EXPECT_EQ(o.Combo1List[1].size(), 9);
}

// A box is ticked only by "1", so "yes" leaves box 1 unticked. C9 picks Option1. A C10 that
// matches no option keeps the value P_Opt2 already had. Secret IPATn fills box n − 1.
TEST_F(Options, StoredValuesFillTheControlsAndOddOnesChangeNothing) {
  store("C1", QStringLiteral("1"));
  store("C2", QStringLiteral("yes"));
  store("C9", QStringLiteral("2"));
  store("C10", QStringLiteral("7"));
  store("T8", QStringLiteral("12分"));
  secrets::store().write(QStringLiteral("IPAT3"), QStringLiteral("1234"));
  o.P_Opt2 = 2;
  FillOptionsFromStore(o);
  EXPECT_TRUE(o.P2_Check1[0]);
  EXPECT_FALSE(o.P2_Check1[1]);
  EXPECT_EQ(o.Option1, 2);
  EXPECT_EQ(o.P_Opt2, 2);  // "7" matches no option
  EXPECT_EQ(o.Combo1Text[0], QStringLiteral("12分"));
  EXPECT_EQ(o.Combo1Text[1], QStringLiteral("10分"));
  EXPECT_EQ(o.P0_TXT4[2], QStringLiteral("1234"));
}

// Old delay texts get a seconds prefix, and one of them also changes its wording. A text already
// in the new form stays as it is.
TEST_F(Options, DelayTextsOfTheOlderVersionAreRenamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"ﾉｰﾄﾊﾟｿｺﾝの遅い速度", "0.5秒　ﾉｰﾄﾊﾟｿｺﾝの遅い速度"},
      {"ﾉｰﾄﾊﾟｿｺﾝの速い速度", "1.3秒　ﾉｰﾄﾊﾟｿｺﾝの早い速度"},
      {"ﾃﾞｽｸﾄｯﾌﾟの早い速度", "2.0秒　ﾃﾞｽｸﾄｯﾌﾟの普通の速度"},
      {"0.8秒", "0.8秒"},
  };
  for (const auto& [before, after] : cases) {
    store("T10", QString::fromUtf8(before));
    FillOptionsFromStore(o);
    EXPECT_EQ(o.Combo2Text, QString::fromUtf8(after)) << before;
  }
  // After the next OK the new text is what is stored.
  store("T10", QStringLiteral("ﾃﾞｽｸﾄｯﾌﾟの早い速度"));
  FillOptionsFromStore(o);
  // OK writes the new text back under T10 and applies its 2.0 seconds as a 2000 ms download step.
  ASSERT_EQ(AcceptOptions(o), OptionsAcceptResult::Saved);
  EXPECT_EQ(stored("T10"), QStringLiteral("2.0秒　ﾃﾞｽｸﾄｯﾌﾟの普通の速度"));
  EXPECT_EQ(runState().downloadStepDelay, 2000);
  EXPECT_EQ(runState().lineSaveDelay, 10);
}

// Boxes 2 and 4 must hold the same PIN. Here "1234" and "1243" differ, so OK refuses.
TEST_F(Options, DifferentPinsSaveNothing) {
  FillOptionsFromStore(o);
  o.P0_TXT4 = {QStringLiteral("id"), QStringLiteral("12345678"), QStringLiteral("1234"),
               QStringLiteral("9999"), QStringLiteral("1243")};
  o.Combo2Text = QStringLiteral("0.5秒");
  EXPECT_EQ(AcceptOptions(o), OptionsAcceptResult::PinMismatch);
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("暗証番号が同じではありません。\r暗証番号を入力して下さい")});
  // Both PIN boxes are emptied and the communication tab is chosen, but the other boxes keep their
  // texts.
  EXPECT_EQ(o.F_Tab, 1);
  EXPECT_TRUE(o.P0_TXT4[2].isEmpty());
  EXPECT_TRUE(o.P0_TXT4[4].isEmpty());
  EXPECT_EQ(o.P0_TXT4[0], QStringLiteral("id"));
  EXPECT_EQ(stored("T10"), QString());
  EXPECT_FALSE(secrets::store().read(QStringLiteral("IPAT1")));
  // The 0.5-second delay is not applied, so the download step stays at its reset value.
  EXPECT_EQ(runState().downloadStepDelay, 800);
}

// A digit box holding what the betting service cannot use (a paste, a value kept from
// before) is refused at OK: its message, the communication tab, the text kept for mending
// and nothing saved. Empty boxes and the exact digits are taken.
TEST_F(Options, OkRefusesADigitBoxTheServiceCannotUse) {
  // Box 1 needs 8 half-width digits and box 3 needs 4, so full-width digits are refused as well.
  struct Case {
    int box;
    const char* text;
    const char* message;  // empty: taken
  };
  const Case cases[] = {
      {1, "12ab34-5678", "加入者番号は半角数字8桁で入力して下さい。"},
      {1, "1234567", "加入者番号は半角数字8桁で入力して下さい。"},
      {1, "１２３４５６７８", "加入者番号は半角数字8桁で入力して下さい。"},
      {3, "56789", "P-ARS番号は半角数字4桁で入力して下さい。"},
      {3, "5a78", "P-ARS番号は半角数字4桁で入力して下さい。"},
      {1, "", ""},
      {3, "0123", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    messages.clear();
    // A new keyring for each case keeps a previous case's saved values from passing the checks.
    secrets::setStore(std::make_unique<KeptSecrets>());
    FillOptionsFromStore(o);
    o.F_Tab = 0;
    o.P0_TXT4 = {QStringLiteral("inet-id"), QStringLiteral("87654321"), QStringLiteral("4321"),
                 QStringLiteral("5678"), QStringLiteral("4321")};
    o.P0_TXT4[static_cast<size_t>(c.box)] = QString::fromUtf8(c.text);
    const QString message = QString::fromUtf8(c.message);
    if (message.isEmpty()) {
      EXPECT_EQ(AcceptOptions(o), OptionsAcceptResult::Saved);
      // For a taken box, IPAT(box+1) reads back its text. For the empty box that is an empty text,
      // or no entry at all.
      EXPECT_EQ(secrets::store().read(QStringLiteral("IPAT%1").arg(c.box + 1)).value_or(QString()),
                QString::fromUtf8(c.text));
      continue;
    }
    EXPECT_EQ(AcceptOptions(o), OptionsAcceptResult::LoginUnusable);
    EXPECT_EQ(messages.texts(), QStringList{message});
    EXPECT_EQ(o.F_Tab, 1);
    EXPECT_EQ(o.P0_TXT4[static_cast<size_t>(c.box)], QString::fromUtf8(c.text));
    // Box 0 is always valid, so finding no IPAT1 shows that nothing at all was saved.
    EXPECT_FALSE(secrets::store().read(QStringLiteral("IPAT1")));
  }
}

// All five login boxes go to the keyring as IPAT1 to IPAT5, and none of their texts reach the
// settings file.
TEST_F(Options, OkKeepsLoginDataOutOfTheSettingsFile) {
  FillOptionsFromStore(o);
  o.P0_TXT4 = {QStringLiteral("inet-id"), QStringLiteral("87654321"), QStringLiteral("4321"),
               QStringLiteral("5678"), QStringLiteral("4321")};
  o.P2_Check1[2] = true;
  o.Option1 = 3;
  ASSERT_EQ(AcceptOptions(o), OptionsAcceptResult::Saved);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(secrets::store().read(QStringLiteral("IPAT%1").arg(i + 1)), o.P0_TXT4[i]);
  const QString file = test::settingsFileText();
  EXPECT_FALSE(file.contains(QStringLiteral("IPAT"))) << qPrintable(file);
  EXPECT_FALSE(file.contains(QStringLiteral("87654321")));
  EXPECT_FALSE(file.contains(QStringLiteral("4321")));
  // Ticking box 2 stores C3 as "1", and Option1 3 stores C9 as "3". C10 keeps its default of "1".
  EXPECT_EQ(stored("C3"), QStringLiteral("1"));
  EXPECT_EQ(stored("C1"), QStringLiteral("0"));
  EXPECT_EQ(stored("C9"), QStringLiteral("3"));
  EXPECT_EQ(stored("C10"), QStringLiteral("1"));
  EXPECT_TRUE(messages.shown().isEmpty());
}

// An empty time box leaves T9 as saved, an unselected group (-1) leaves C9 as saved, and keys the
// options never write stay as they were.
TEST_F(Options, EmptyTextsAndUnselectedGroupsKeepTheirSavedValues) {
  store("T9", QStringLiteral("8分"));
  store("C9", QStringLiteral("2"));
  store("Time", QStringLiteral("kept as it was"));
  FillOptionsFromStore(o);
  o.Combo1Text[1].clear();
  o.Option1 = -1;
  ASSERT_EQ(AcceptOptions(o), OptionsAcceptResult::Saved);
  EXPECT_EQ(stored("T9"), QStringLiteral("8分"));
  EXPECT_EQ(stored("C9"), QStringLiteral("2"));
  EXPECT_EQ(stored("Time"), QStringLiteral("kept as it was"));
}

// With a keyring that does not persist, an OK with every box empty warns of nothing. The first OK
// with login data warns once, and later OKs do not warn again.
TEST_F(Options, LoginDataKeptOnlyForTheRunIsToldOnce) {
  secrets::setStore(std::make_unique<MemorySecretStore>());
  FillOptionsFromStore(o);
  ASSERT_EQ(AcceptOptions(o), OptionsAcceptResult::Saved);
  EXPECT_TRUE(messages.shown().isEmpty());  // nothing to keep
  o.P0_TXT4[0] = QStringLiteral("inet-id");
  ASSERT_EQ(AcceptOptions(o), OptionsAcceptResult::Saved);
  ASSERT_EQ(AcceptOptions(o), OptionsAcceptResult::Saved);
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("キーリング")));
}

// Reads fail, so the boxes open empty. An empty box must not erase IPAT1, while box 1's new text
// replaces IPAT2.
TEST_F(Options, LoginDataThatCouldNotBeReadAreNotOverwrittenByEmptyBoxes) {
  auto owned = std::make_unique<UnreadableSecrets>();
  UnreadableSecrets* keyring = owned.get();
  keyring->write(QStringLiteral("IPAT1"), QStringLiteral("kept-id"));
  keyring->write(QStringLiteral("IPAT2"), QStringLiteral("kept-number"));
  secrets::setStore(std::move(owned));
  FillOptionsFromStore(o);
  EXPECT_TRUE(o.P0_TXT4[0].isEmpty());
  o.P0_TXT4[1] = QStringLiteral("87654321");
  ASSERT_EQ(AcceptOptions(o), OptionsAcceptResult::Saved);
  EXPECT_EQ(keyring->held(QStringLiteral("IPAT1")), QStringLiteral("kept-id"));
  EXPECT_EQ(keyring->held(QStringLiteral("IPAT2")), QStringLiteral("87654321"));
}
