#pragma once
// A demo program folder of two race days (2026-05-09 and 2026-05-10) with the clock on
// the newest one at 10:00, the stand-in's executable started on it and its login data in
// the secret store.
#include <gtest/gtest.h>

#include "demo_world/prepare_home.h"
#include "demo_world/world_writer.h"
#include "standin_fixture.h"

namespace bv::test {

inline void StartDemoWithStandin(const TempHome& home, StandinProcess& standin) {
  const QDateTime now(QDate(2026, 5, 10), QTime(10, 0));
  const QString store = home.file("LinkStore");
  ASSERT_TRUE(demo::writeWorld(store, {QDate(2026, 5, 9), QDate(2026, 5, 10), 5, now}).error.isEmpty());
  ASSERT_TRUE(demo::prepareHome(home.path(), store, "20260510").error.isEmpty());
  clock::setFixed(now);
  ASSERT_TRUE(standin.start(home.path()));
  const standin::Account account;
  const QString logins[] = {account.inetId, account.subscriberNumber, account.pin,
                            account.parsNumber, account.pin};
  for (int i = 0; i < 5; ++i) secrets::store().write(QStringLiteral("IPAT%1").arg(i + 1), logins[i]);
}

}  // namespace bv::test
