#pragma once
// A deposit against the stand-in: the race calendar's newest date is the clock's day.
#include "autorun/autorun_session.h"
#include "betting/deposit.h"
#include "standin_fixture.h"

namespace bv::test {

class DepositFixture : public StandinFixture {
 protected:
  DepositFixture() {
    runTables().schedule = ScheduleTable::fromLines(
        {QStringLiteral("20260503,05,2,4,"), QStringLiteral("20260510,05,2,6,"),
         QStringLiteral("20260516,05,2,7,")});
    resetAutoRun();
    CUlsURL().clear();
  }
  ~DepositFixture() override {
    resetAutoRun();
    CUlsURL().clear();
  }
  // Requests of the deposit site, as paths.
  QStringList depositPaths() const {
    QStringList out;
    for (const auto& s : standin.seen())
      if (s.site == QLatin1String("deposit")) out << QString::fromLatin1(s.request.path);
    return out;
  }
};

}  // namespace bv::test
