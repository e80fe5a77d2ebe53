// The main window's caption and the moment its results button is due.
#include <gtest/gtest.h>

#include "shell/main_caption.h"

using namespace bv;

namespace {
// Parses only the "yyyy-MM-dd HH:mm:ss" form; any other text gives an invalid QDateTime.
QDateTime at(const char* text) {
  return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
}  // namespace

// Version 172 is shown as "1.72". The month, day and hour are written without a leading zero,
// while minutes and seconds keep two digits. An empty status leaves the 回線状況 label with nothing
// after it.
TEST(MainCaption, VersionDateTimeAndStatus) {
  EXPECT_EQ(MainCaption(172, at("2024-05-03 09:05:07"), QStringLiteral("オンライン")),
            QStringLiteral("1.72   2024年  5月 3日  9:05:07   回線状況オンライン"));
  EXPECT_EQ(MainCaption(172, at("2024-12-25 23:59:00"), QString()),
            QStringLiteral("1.72   2024年  12月 25日  23:59:00   回線状況"));
}

// The button is due from post time plus five minutes: 15:35:00 gives 15:40:00, so 15:39:59 is not
// due. A payout flag of -1 holds it back. A date before today makes it due at once, and a post
// time that cannot be parsed is never due.
TEST(MainCaption, ResultsButtonFiveMinutesAfterThePostTime) {
  struct Case {
    const char* now;
    const char* date;
    const char* postTime;
    int payoutFlag;
    bool due;
  };
  const Case cases[] = {
      {"2024-05-26 15:39:59", "20240526", "15:35:00", 0, false},
      {"2024-05-26 15:40:00", "20240526", "15:35:00", 0, true},
      {"2024-05-26 15:40:00", "20240526", "15:35:00", -1, false},  // payout line seen
      {"2024-05-26 09:00:00", "20240525", "15:35:00", 0, true},    // a past date: at once
      {"2024-05-26 10:04:00", "20240526", "9:59:00", 0, true},     // no leading zero
      {"2024-05-26 10:03:59", "20240526", "9:59", 0, false},
      {"2024-05-26 23:59:00", "20240526", "not a time", 0, false},
  };
  // Each failure names its row's now, date and post time, so the failing case can be found.
  for (const Case& c : cases)
    EXPECT_EQ(ResultsButtonDue(at(c.now), QString::fromLatin1(c.date),
                               QString::fromLatin1(c.postTime), c.payoutFlag),
              c.due)
        << c.now << " " << c.date << " " << c.postTime;
}
