#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "platform/codec.h"
#include "platform/line_file.h"
#include "platform/pauser.h"
#include "support/temp_home.h"

using namespace bv;

namespace {
QByteArray rawBytes(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// The lines of the whole text decoded at once, cut at every line end.
QStringList wholeTextLines(const QByteArray& bytes) {
  QStringList lines = fromCp932(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}
}  // namespace

TEST(LineFile, AppendCreatesAndWritesCp932WithCrLf) {
  test::TempHome home;
  const QString path = home.file(QStringLiteral("Data/a.data"));
  ASSERT_TRUE(linefile::appendLine(path, QStringLiteral("RA,東京,")));
  ASSERT_TRUE(linefile::appendLines(path, {QStringLiteral("SE,1,"), QStringLiteral("SE,2,")}));
  EXPECT_EQ(rawBytes(path), toCp932(QStringLiteral("RA,東京,\r\nSE,1,\r\nSE,2,\r\n")));
  const auto r = linefile::readLines(path);
  EXPECT_EQ(r.status, linefile::ReadStatus::Ok);
  EXPECT_EQ(r.lines, (QStringList{QStringLiteral("RA,東京,"), QStringLiteral("SE,1,"),
                                  QStringLiteral("SE,2,")}));
}

TEST(LineFile, AppendAfterALastLineWithoutLineEndStartsANewLine) {
  test::TempHome home;
  const QString path = home.file(QStringLiteral("x.txt"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("A,1");
  f.close();
  ASSERT_TRUE(linefile::appendLine(path, QStringLiteral("B,2")));
  EXPECT_EQ(rawBytes(path), QByteArray("A,1\r\nB,2\r\n"));
}

TEST(LineFile, AReaderOfKeyedLinesReadsTheLinesHoldingAKey) {
  test::TempHome home;
  const QString path = home.file(QStringLiteral("Data/a.data"));
  const QString race = QStringLiteral("RA,東京,");
  const QString kt = QStringLiteral("KT,05,11,1-2,");
  const QString se = QStringLiteral("SE,ホース,KO,05,12");
  ASSERT_TRUE(linefile::appendLines(path, {race, kt, se}));
  const struct {
    QStringList keys;
    QStringList lines;
  } cases[] = {{{"KT,05,11"}, {kt}},
               {{"KO,05,12"}, {se}},  // held inside a line
               {{"KO,05,12", "KT,05,11"}, {kt, se}},  // in file order
               {{"KT,05,12"}, {}},
               {{"KO,05,11"}, {}},
               {{"東京"}, {race}},  // not plain: looked for among the decoded lines
               {{}, {race, kt, se}}};
  for (const auto& c : cases) {
    const linefile::ReadResult r = linefile::readLinesHoldingAny(path, c.keys);
    EXPECT_EQ(r.status, linefile::ReadStatus::Ok);
    EXPECT_EQ(r.lines, c.lines) << c.keys.value(0).toStdString();
  }
  EXPECT_EQ(linefile::readLinesHoldingAny(home.file(QStringLiteral("Data/none.data")), {QStringLiteral("KT")}).status,
            linefile::ReadStatus::Missing);
}

// The lines found in the bytes are the lines of the whole decoded text that hold a key, also
// with kanji, half-width kana, bytes that do not decode, lead bytes cut off by a line end or
// followed by an ASCII byte, control bytes in keys and lines, every kind of line end and keys
// held twice in a line or across lines.
TEST(LineFile, LinesHoldingAKeyAreTheLinesOfTheWholeDecodedTextThatHoldIt) {
  const QByteArray kanji = toCp932(QStringLiteral("東京ｶﾀｶﾅ表"));
  const char alphabet[] = {'a', 'K', ',', '\r', '\n', '\t', '\0', '\x1a', '\x1c', '\x7f', '\x40',
                           '\x5c', '\x80', '\x81', '\x82', '\x9f', '\xa0', '\xa1', '\xdf',
                           '\xe0', '\xfc', '\xfd', '\xff'};
  const QStringList keys[] = {{QStringLiteral("K,a")},
                              {QStringLiteral("aa"), QStringLiteral("K")},
                              {QStringLiteral("a,K"), QStringLiteral("K,a")},
                              {QStringLiteral("\x1a")},
                              {QStringLiteral("\x7f"), QStringLiteral("\x1c")},
                              {QStringLiteral("@a")},
                              {QStringLiteral("\\")}};
  QRandomGenerator random(11);
  for (int round = 0; round < 20000; ++round) {
    QByteArray bytes;
    const int length = static_cast<int>(random.bounded(24));
    for (int i = 0; i < length; ++i) {
      const quint32 pick = random.bounded(8);
      if (pick == 0) bytes += kanji.mid(static_cast<int>(random.bounded(kanji.size())), 3);
      else if (pick == 1) bytes += "K,a";
      else bytes += alphabet[random.bounded(static_cast<int>(sizeof alphabet))];
    }
    for (const QStringList& k : keys) {
      QStringList expected = wholeTextLines(bytes);
      expected.removeIf([&](const QString& line) {
        return std::none_of(k.begin(), k.end(), [&](const QString& t) { return line.contains(t); });
      });
      ASSERT_EQ(linefile::linesHoldingAny(bytes, k), expected)
          << bytes.toHex().constData() << " " << k.join(QLatin1Char('|')).toStdString();
    }
  }
}

TEST(LineFile, SplitAcceptsEveryLineEnd) {
  EXPECT_EQ(linefile::splitLines("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(linefile::splitLines("a\r\n\r\nb\r\n"), (QStringList{"a", "", "b"}));
  EXPECT_TRUE(linefile::splitLines("").isEmpty());
}

// The lines are what the decoder makes of the whole text, cut at every line end: also for
// kanji, half-width kana, bytes that do not decode and lead bytes cut off by a line end.
TEST(LineFile, SplitLinesAreTheLinesOfTheWholeDecodedText) {
  const QByteArray kanji = toCp932(QStringLiteral("東京ｶﾀｶﾅ表"));
  const char alphabet[] = {'a', ',', '\r', '\n', '\t', '\0', '\x1a', '\x5c', '\x7e', '\x7f', '\x40',
                           '\x80', '\x81', '\x82', '\x9f', '\xa0', '\xa1', '\xdf', '\xe0', '\xfc', '\xfd', '\xff'};
  QRandomGenerator random(7);
  for (int round = 0; round < 20000; ++round) {
    QByteArray bytes;
    const int length = static_cast<int>(random.bounded(12));
    for (int i = 0; i < length; ++i) {
      if (random.bounded(6) == 0) bytes += kanji.mid(static_cast<int>(random.bounded(kanji.size())), 3);
      else bytes += alphabet[random.bounded(static_cast<int>(sizeof alphabet))];
    }
    ASSERT_EQ(linefile::splitLines(bytes), wholeTextLines(bytes)) << bytes.toHex().constData();
  }
}

TEST(LineFile, RewriteRereadsTheFileSoLinesWrittenBehindTheCallerSurvive) {
  test::TempHome home;
  const QString path = home.file(QStringLiteral("Data/b.data"));
  test::writeCp932Lines(path, {QStringLiteral("HR,1,"), QStringLiteral("PAT,x:BUY/1")});
  const auto written = linefile::rewrite(path, [](const QStringList& lines) {
    QStringList out;
    for (const auto& l : lines)
      if (!l.startsWith(QStringLiteral("HR"))) out << l;
    return out;
  });
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written, QStringList{QStringLiteral("PAT,x:BUY/1")});
  EXPECT_EQ(test::readCp932Lines(path), QStringList{QStringLiteral("PAT,x:BUY/1")});
}

TEST(LineFile, MissingAndUnreadableFilesAreReportedAfterBoundedRetries) {
  test::TempHome home;
  EXPECT_EQ(linefile::readLines(home.file(QStringLiteral("none"))).status,
            linefile::ReadStatus::Missing);
  // A folder in place of the file can never be opened as a file.
  const QString dirPath = home.file(QStringLiteral("Data"));
  pauser::resetRequested();
  EXPECT_FALSE(linefile::appendLine(dirPath, QStringLiteral("x")));
  EXPECT_EQ(pauser::requestedMs(), 9 * 300);
  EXPECT_FALSE(linefile::rewrite(dirPath, [](const QStringList& l) { return l; }).has_value());
}
