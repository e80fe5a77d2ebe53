/*
 * Checks four services: a fixed clock, messages answered from a script, a settings store keyed by
 * application, section and key, and a secret store held in memory. The settings test uses a
 * TempHome so that its file is written under a temporary folder.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/secret_store.h"
#include "platform/settings_store.h"
#include "support/temp_home.h"

using namespace bv;

TEST(Clock, TestsSetTheTime) {
  // Once fixed, both todayKey and now come from the set moment, so 2024-01-06 09:30 gives the key
  // "20240106".
  clock::setFixed(QDateTime(QDate(2024, 1, 6), QTime(9, 30)));
  EXPECT_EQ(clock::todayKey(), QStringLiteral("20240106"));
  EXPECT_EQ(clock::now().time(), QTime(9, 30));
  clock::reset();
  // Japan's date taken apart from the clock layer: the moment in UTC seen in Asia/Tokyo,
  // read before and after, so that a test run across Japan's midnight still agrees.
  const QTimeZone tokyo(QByteArrayLiteral("Asia/Tokyo"));
  ASSERT_TRUE(tokyo.isValid());
  const QDate before = QDateTime::currentDateTimeUtc().toTimeZone(tokyo).date();
  const QDate today = clock::today();
  const QDate after = QDateTime::currentDateTimeUtc().toTimeZone(tokyo).date();
  EXPECT_TRUE(today == before || today == after) << today.toString(Qt::ISODate).toStdString();
}

TEST(Messages, ScriptedAnswersAndRecordsEveryText) {
  ScriptedMessages script;
  script.answer(MsgAnswer::No);
  EXPECT_EQ(messages::show(QStringLiteral("消去しますか？"), MsgButtons::YesNo, MsgIcon::Question),
            MsgAnswer::No);
  // Only one answer is scripted, so this second show has none left and is expected to answer Yes;
  // both texts are still recorded.
  EXPECT_EQ(messages::show(QStringLiteral("完了"), MsgButtons::YesNo), MsgAnswer::Yes);
  EXPECT_EQ(script.texts(), (QStringList{QStringLiteral("消去しますか？"), QStringLiteral("完了")}));
  EXPECT_EQ(script.shown()[0].icon, MsgIcon::Question);
}

TEST(Settings, KeysByApplicationSectionAndKeyWithDefaults) {
  test::TempHome home;
  auto& s = settings::store();
  EXPECT_EQ(s.get("BV2", "Config", "T8", "3"), QStringLiteral("3"));
  s.set("BV2", "Config", "T8", "5");
  s.set("BV2_AUTO", "RP7100.Text1", "Value", "東京");
  ASSERT_TRUE(s.sync());
  // A second store opened on the same file must read both values, so the values are checked as
  // written by sync and not only as held in memory.
  SettingsStore again(s.fileName());
  EXPECT_EQ(again.get("BV2", "Config", "T8"), QStringLiteral("5"));
  EXPECT_EQ(again.get("BV2_AUTO", "RP7100.Text1", "Value"), QStringLiteral("東京"));
}

TEST(Secrets, MemoryStoreHoldsSecretsForTheRunOnly) {
  MemorySecretStore m;
  EXPECT_FALSE(m.read("IPAT1").has_value());
  m.write("IPAT1", "secret");
  EXPECT_EQ(m.read("IPAT1").value(), QStringLiteral("secret"));
  // persistent() is false because the values last only as long as this object; after remove, read
  // gives no value again.
  EXPECT_FALSE(m.persistent());
  m.remove("IPAT1");
  EXPECT_FALSE(m.read("IPAT1").has_value());
}
