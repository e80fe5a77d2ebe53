// A CR or LF byte inside a record field comes only from a damaged record (no code page 932
// second byte is either). The converters write it as a blank, so a line never carries a
// line end: written to the day file and loaded again it is the one line held in memory.
#include <gtest/gtest.h>

#include "intake/odds_records.h"
#include "intake/race_records.h"
#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "racedata/day_store.h"
#include "record_samples.h"
#include "support/temp_home.h"

using namespace bv;
using namespace bv::test;

namespace {

const QString kDay = QStringLiteral("20240526");

// The download's target connected to the day store, as the download window connects it.
class StoreOutput : public ConverterOutput {
 public:
  explicit StoreOutput(DayStore& store) : store_(store) {}
  bool addLine(const QString& line) override {
    return store_.AppendDayLine(kDay, line, false) == DayAppend::Written;
  }
  void writeLine(const QString& line, bool pause) override { store_.WriteDayLine(kDay, line, pause); }

 private:
  DayStore& store_;
};

using Converter = void (*)(ConverterContext&, const RecordReader&, const QString&);

}  // namespace

TEST(LineEndBytes, AreWrittenAsBlanksSoTheLineReloadsAsOne) {
  struct Case {
    const char* what;
    Converter convert;
    QByteArray record;
    QString key;
    QString expected;  // a part of the line
  };
  RaceFields nameWithCr;
  nameWithCr.name = QStringLiteral("東京\r優駿");
  RaceFields subTitleEndingInLf;
  subTitleEndingInLf.subTitle = QStringLiteral("日本ダービー\n");
  RunnerFields horseWithCrLf;
  horseWithCrLf.horseName = QStringLiteral("ダノン\r\nデサイル");
  TripleOddsFields trioWithCr;
  trioWithCr.entries = {QStringLiteral("010203\r00123001"), QStringLiteral("010204000456002")};
  // Short records cut off inside their first pair odds field, the record's CR LF in it.
  const QByteArray quinellaCut =
      QByteArray("O22202405242024052605021211") + QByteArray(13, ' ') + "01021\r\n";
  const QByteArray bracketQuinellaCut =
      RecordBuilder(607).raw(1, "O12202405242024052605021211").raw(604, "78").bytes();
  const QString oddsKey = QStringLiteral("2024052605021211");
  const Case cases[] = {
      {"quinella odds field with the record's CR LF", AddQuinellaOddsLine, quinellaCut, oddsKey,
       QStringLiteral("1  ")},
      {"bracket-quinella odds field with the record's CR LF", AddOddsLine, bracketQuinellaCut,
       oddsKey, QString(35 * 4, QLatin1Char(' '))},
      {"race name with CR", AddRaceLine, RaceRecord(nameWithCr), kDay,
       QStringLiteral(",東京 優駿,日本ダービー,")},
      {"sub title ending in LF", AddRaceLine, RaceRecord(subTitleEndingInLf), kDay,
       QStringLiteral(",東京優駿,日本ダービー,")},
      {"horse name with CR LF", WriteRunnerLine, RunnerRecord(horseWithCrLf), kDay,
       QStringLiteral(",ダノン  デサイル,")},
      {"trio odds block with CR", AddTrioOddsLine, TrioOddsRecord(trioWithCr),
       trioWithCr.odds.head.shortRaceKey(), QStringLiteral("010203 00123001")},
  };
  for (const Case& c : cases) {
    TempHome home;
    DayStore store;
    ASSERT_EQ(store.load(kDay), DayStore::LoadStatus::Missing);
    StoreOutput out(store);
    ConverterContext ctx;
    ctx.output = &out;
    c.convert(ctx, RecordReader(c.record), c.key);
    const QStringList reloaded = linefile::readLines(paths::dayFilePath(kDay)).lines;
    ASSERT_EQ(reloaded.size(), 1) << c.what;
    EXPECT_EQ(reloaded[0], ctx.line) << c.what;
    EXPECT_TRUE(reloaded[0].contains(c.expected)) << c.what << ": " << qPrintable(reloaded[0]);
    EXPECT_FALSE(reloaded[0].contains(QLatin1Char('\r')) || reloaded[0].contains(QLatin1Char('\n')))
        << c.what;
  }
}
