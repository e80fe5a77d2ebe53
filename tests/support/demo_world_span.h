#pragma once
// The last date of a demo world made for a process test: yesterday, so that every record of
// the world's newest race day is announced whatever the time of day the test runs at (a
// world ending today holds only what the service would have announced by now).
#include <QDate>
#include <QString>

namespace bv::test {

inline QString worldLastDate() {
  return QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace bv::test
