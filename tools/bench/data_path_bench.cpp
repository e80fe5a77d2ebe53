// data_path_bench: measures the data path of the racing data against the cost of reading and
// decoding its input, in one run, as medians of several repetitions:
//   - converting one race day's records vs reading and decoding its record files;
//   - loading a day file (LoadDayFile) vs reading, decoding and splitting the same file;
//   - appends through the day store vs plain appends of the same lines;
//   - appends to a date that is not loaded, and the key-held test, as the file grows;
//   - the demo preparation.
// Writes a Markdown table (scripts/bench puts it into docs/benchmark.md).
//
//   data_path_bench --store STORE --home HOME [--reps N] [--out FILE]
//
// HOME is a program folder prepared from STORE (its Data folder holds the day files); the
// benchmark works in a temporary folder and changes neither.
#include <fcntl.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <functional>
#include <vector>

#include "demo_world/prepare_home.h"
#include "intake/converter_context.h"
#include "intake/record_dispatch.h"
#include "platform/app_paths.h"
#include "platform/codec.h"
#include "platform/heap_settings.h"
#include "thread_time.h"
#include "platform/line_file.h"
#include "platform/link_store_layout.h"
#include "platform/pauser.h"
#include "racedata/day_loader.h"
#include "racedata/day_store.h"
#include "racedata/schedule_table.h"

using namespace bv;
using bench::median;
using bench::medianMs;
using bench::threadMs;

namespace {

QTextStream& out() {
  static QTextStream s(stdout);
  return s;
}

struct Paired {
  double measured = 0;  // median ms
  double baseline = 0;  // median ms
  double ratio = 0;     // median of the ratios of the runs made side by side
};

// Runs the measured work and its baseline one after the other reps times, so that both
// meet the same state of a busy machine, and takes the medians.
Paired pairedMs(int reps, const std::function<void()>& measured,
                const std::function<void()>& baseline) {
  std::vector<double> m, b, r;
  measured();
  baseline();
  for (int i = 0; i < reps; ++i) {
    double start = threadMs();
    baseline();
    b.push_back(threadMs() - start);
    start = threadMs();
    measured();
    m.push_back(threadMs() - start);
    r.push_back(m.back() / qMax(1e-6, b.back()));
  }
  return {median(m), median(b), median(r)};
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

struct RecordFile {
  QString path;
  QString kind;
  QString key;
};

// The record files of one race date: the stored race data labelled with the date and the
// odds series of its races.
QList<RecordFile> recordFilesOf(const QString& store, const QString& date) {
  QList<RecordFile> files;
  const QDir stored(store + QStringLiteral("/stored"));
  for (const QString& name : stored.entryList({QStringLiteral("*_") + date + QStringLiteral("-*.jvd")},
                                              QDir::Files, QDir::Name))
    files.append({stored.filePath(name), converter_kind::kRase, date});
  const auto series = [&](const QString& dataId, const QString& kind) {
    const QDir dir(store + QStringLiteral("/realtime/") + dataId);
    for (const QString& name : dir.entryList({date + QStringLiteral("*.jvd")}, QDir::Files, QDir::Name))
      files.append({dir.filePath(name), kind, QFileInfo(name).completeBaseName()});
  };
  series(QStringLiteral("0B41"), QStringLiteral("O1"));
  series(QStringLiteral("0B42"), QStringLiteral("O2"));
  return files;
}

class QuietHooks : public DayLoadHooks {
 public:
  bool busy() const override { return false; }
  void setBusy(bool) override {}
  bool autoRun() const override { return false; }  // the damage count is part of the load
  void setDateRows(const QStringList&) override {}
  void setVenueRows(const QStringList&) override {}
  void clearRaceRows() override {}
  void setListsEnabled(bool, bool, bool) override {}
  bool purchaseWindowVisible() const override { return false; }
  void clearAnalysisState() override {}
  void clearWeatherCaption() override {}
  void showProgress(int, const QString&, const QString&) override {}
  bool wholeDayReadingChosen() const override { return false; }
  void download(int, const QString&, const QString&) override {}
  void deleteLinkCache() override {}
  void runOddsLoadingAction() override {}
  void showOddsLoadingButton() override {}
  void unloadDayWindows() override {}
};

struct Row {
  QString what;
  double measured = 0;  // ms
  QString baselineWhat;
  double baseline = 0;  // ms
  double target = 0;    // largest ratio allowed; 0: no target
  double ratio = 0;     // median of the paired ratios
};

Row row(const QString& what, const QString& against, const Paired& p, double target) {
  return {what, p.measured, against, p.baseline, target, p.ratio};
}

QString ms(double v) { return QString::number(v, 'f', v < 10 ? 3 : 1); }

QString table(const QList<Row>& rows) {
  QString t = QStringLiteral(
      "| measured | ms | against | ms | ratio | target |\n|---|---:|---|---:|---:|---:|\n");
  for (const Row& r : rows) {
    const double ratio = r.ratio;
    t += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
             .arg(r.what, ms(r.measured), r.baselineWhat, ms(r.baseline),
                  QString::number(ratio, 'f', 2),
                  r.target > 0 ? QStringLiteral("≤ %1 %2").arg(r.target).arg(ratio <= r.target ? QStringLiteral("met") : QStringLiteral("MISSED"))
                               : QStringLiteral("-"));
  }
  return t;
}

// The largest day file of the folder.
QString largestDayFile(const QString& dataFolder) {
  const QFileInfoList files = QDir(dataFolder).entryInfoList({QStringLiteral("*.data")}, QDir::Files,
                                                             QDir::Size);
  return files.isEmpty() ? QString() : files.first().absoluteFilePath();
}

// A day of 100 odds announcements per race: the race, runner and payout lines of the model
// day, then for every race 100 O1 and 100 O2 lines that differ in their announcement time.
QStringList hundredAnnouncementDay(const QStringList& model) {
  QStringList lines;
  QHash<QString, QString> firstO1, firstO2;
  QStringList races;
  for (const QString& l : model) {
    if (l.startsWith(QLatin1String("O1,"))) {
      const QString race = l.mid(3, 16);
      if (!firstO1.contains(race)) races << race, firstO1.insert(race, l);
    } else if (l.startsWith(QLatin1String("O2,"))) {
      if (!firstO2.contains(l.mid(3, 16))) firstO2.insert(l.mid(3, 16), l);
    } else {
      lines << l;
    }
  }
  for (const QString& race : races) {
    for (int n = 0; n < 100; ++n) {
      // Entry characters 29-34 (line characters 49-54): the announcement time hhmm00.
      const QString time = QStringLiteral("%1%2").arg(9 + n / 12, 2, 10, QLatin1Char('0'))
                               .arg((n % 12) * 5, 2, 10, QLatin1Char('0'));
      for (const QString& model : {firstO1.value(race), firstO2.value(race)}) {
        if (model.isEmpty()) continue;
        QString l = model;
        l.replace(48, 4, time);
        lines << l;
      }
    }
  }
  return lines;
}

struct Context {
  QString store;
  QString home;
  int reps = 7;
  QString work;  // temporary program folder
};

QList<Row> conversionRows(const Context& c, const QString& date) {
  const QList<RecordFile> files = recordFilesOf(c.store, date);
  qint64 bytes = 0;
  int records = 0;
  // Read and decode: the files' bytes, cut into records, each decoded as text.
  const auto read = [&] {
    bytes = 0;
    records = 0;
    for (const RecordFile& f : files) {
      const QByteArray b = readFile(f.path);
      bytes += b.size();
      for (const QByteArray& r : linkstore::splitRecords(b)) {
        records += fromCp932(r).isEmpty() ? 0 : 1;
      }
    }
  };
  // The records in memory, as the link hands them to the read loop.
  QList<QPair<const RecordFile*, QByteArray>> held;
  for (const RecordFile& f : files)
    for (const QByteArray& r : linkstore::splitRecords(readFile(f.path))) held.append({&f, r});
  int lines = 0;
  const auto convert = [&] {
    demo::KeptLines kept;
    ConverterContext ctx;
    WeatherTable weather;
    ctx.weather = &weather;
    ctx.output = &kept;
    for (const auto& [file, record] : held) DispatchJVRecord(ctx, record, file->kind, file->key);
    lines = static_cast<int>(kept.lines.size());
  };
  const Paired p = pairedMs(c.reps, convert, read);
  out() << "conversion: " << date << ", " << files.size() << " files, " << records << " records, "
        << bytes << " bytes, " << lines << " lines\n";
  return {row(QStringLiteral("converting the records of race day %1 (%2 records, %3 MB, %4 lines)")
                  .arg(date)
                  .arg(records)
                  .arg(bytes / 1e6, 0, 'f', 2)
                  .arg(lines),
              QStringLiteral("reading and decoding its record files"), p, 2)};
}

Row loadRow(const Context& c, const QString& what, const QString& dateKey) {
  const QString path = paths::dayFilePath(dateKey);
  const auto read = [&] {
    const QStringList l = linefile::splitLines(readFile(path));
    Q_UNUSED(l);
  };
  ScheduleEntry entry;
  entry.dateKey = dateKey;
  const auto load = [&] {
    DayStore store;
    WeatherTable weather;
    TrioPurchaseList trio;
    QuietHooks hooks;
    LoadDayFile(entry, store, weather, trio, hooks);
  };
  return row(QStringLiteral("LoadDayFile of %1 (%2 MB)").arg(what).arg(QFileInfo(path).size() / 1e6, 0, 'f', 2),
             QStringLiteral("reading, decoding and splitting the file"), pairedMs(c.reps, load, read),
             1.5);
}

QList<Row> appendRows(const Context& c, const QStringList& dayLines) {
  const int n = 2000;
  const QStringList lines = dayLines.mid(0, n);
  const QString date = QStringLiteral("20300101");
  const QString path = paths::dayFilePath(date);
  int k = 0;
  // Plain appends, one open, write and close per line.
  const auto plainEach = [&] {
    QFile::remove(path);
    for (const QString& l : lines) {
      const QByteArray b = toCp932(l) + "\r\n";
      const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
      k += ::write(fd, b.constData(), b.size()) > 0 ? 1 : 0;
      ::close(fd);
    }
  };
  // Plain appends to a file held open.
  const auto plainRun = [&] {
    QFile::remove(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    for (const QString& l : lines) {
      const QByteArray b = toCp932(l) + "\r\n";
      k += ::write(fd, b.constData(), b.size()) > 0 ? 1 : 0;
    }
    ::close(fd);
  };
  const auto storeEach = [&] {
    QFile::remove(path);
    DayStore store;
    store.load(date);
    for (const QString& l : lines) store.AppendDayLine(date, l, false);
  };
  const auto storeBatch = [&] {
    QFile::remove(path);
    DayStore store;
    store.load(date);
    DayAppendBatch batch(store, date);
    for (const QString& l : lines) batch.AppendDayLine(l, false);
  };
  Q_UNUSED(k);
  return {
      row(QStringLiteral("%1 lines, each through AppendDayLine").arg(n),
          QStringLiteral("plain appends, an open, write and close per line"),
          pairedMs(c.reps, storeEach, plainEach), 3),
      row(QStringLiteral("%1 lines through one DayAppendBatch").arg(n),
          QStringLiteral("plain appends to a file held open"), pairedMs(c.reps, storeBatch, plainRun),
          3),
  };
}

// Appends to the growing file of a date: the lines of up to 16 demo days, and after every
// 50th line one course line with the key-held test. Per-line costs (µs) for the first day's
// worth and for each doubling.
QString growthTable(const Context& c, const QList<QStringList>& days, bool loaded) {
  const QString date = QStringLiteral("20300102");
  QFile::remove(paths::dayFilePath(date));
  DayStore store;
  if (loaded) store.load(date);
  else store.load(QStringLiteral("20300103"));
  QString t;
  int course = 0;
  qint64 totalLines = 0;
  for (int d = 0; d < days.size(); ++d) {
    double plainMs = 0, keyMs = 0;
    int plainCount = 0, keyCount = 0;
    for (int i = 0; i < days[d].size(); ++i) {
      double start = threadMs();
      store.AppendDayLine(date, days[d][i], false);
      plainMs += threadMs() - start;
      ++plainCount;
      if (i % 50 == 0) {
        const QString key = QStringLiteral("KT,%1,").arg(course++, 4, 10, QLatin1Char('0'));
        start = threadMs();
        store.AppendDayLineUnlessKeyHeld(date, key + QStringLiteral("1-2,"), key, false);
        keyMs += threadMs() - start;
        ++keyCount;
      }
    }
    totalLines += plainCount + keyCount;
    const int worth = d + 1;
    if (worth == 1 || worth == 2 || worth == 4 || worth == 8 || worth == 16 || worth == days.size())
      t += QStringLiteral("| %1 | %2 | %3 | %4 |\n")
               .arg(worth)
               .arg(totalLines)
               .arg(plainMs * 1e3 / plainCount, 0, 'f', 1)
               .arg(keyMs * 1e3 / qMax(1, keyCount), 0, 'f', 1);
  }
  Q_UNUSED(c);
  return t;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The heap settings of the program itself, so that the figures are the program's.
  ApplyProgramHeapSettings();
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption storeOpt(QStringLiteral("store"), QStringLiteral("Demo link store."), QStringLiteral("folder"));
  const QCommandLineOption homeOpt(QStringLiteral("home"), QStringLiteral("Program folder prepared from the store."),
                                   QStringLiteral("folder"));
  const QCommandLineOption repsOpt(QStringLiteral("reps"), QStringLiteral("Repetitions (default 7)."),
                                   QStringLiteral("n"), QStringLiteral("7"));
  const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("Markdown file to write."),
                                  QStringLiteral("file"));
  const QCommandLineOption growthOpt(QStringLiteral("growth-days"),
                                     QStringLiteral("Days' worth the growing file reaches (default 16)."),
                                     QStringLiteral("n"), QStringLiteral("16"));
  const QCommandLineOption onlyOpt(QStringLiteral("only"),
                                   QStringLiteral("Runs one part only (convert, load, append, growth, prepare)."),
                                   QStringLiteral("part"));
  parser.addOptions({storeOpt, homeOpt, repsOpt, outOpt, growthOpt, onlyOpt});
  parser.process(app);
  if (!parser.isSet(storeOpt) || !parser.isSet(homeOpt)) {
    QTextStream(stderr) << "data_path_bench: --store and --home are required\n";
    return 2;
  }
  pauser::setInstant(true);
  Context c;
  c.store = QDir(parser.value(storeOpt)).absolutePath();
  c.home = QDir(parser.value(homeOpt)).absolutePath();
  c.reps = qMax(1, parser.value(repsOpt).toInt());
  QTemporaryDir work;
  c.work = work.path();

  const QString largest = largestDayFile(c.home + QStringLiteral("/Data"));
  if (largest.isEmpty()) {
    QTextStream(stderr) << "data_path_bench: no day files in " << c.home << "/Data\n";
    return 1;
  }
  const QString date = QFileInfo(largest).completeBaseName();

  const auto runs = [&](const char* part) {
    return !parser.isSet(onlyOpt) || parser.value(onlyOpt) == QLatin1String(part);
  };
  QList<Row> rows;
  if (runs("convert")) rows << conversionRows(c, date);

  // The day files, copied into the working program folder.
  paths::setAppFolder(c.work);
  QDir().mkpath(paths::dataFolder());
  QFile::copy(largest, paths::dayFilePath(date));
  const QStringList model = linefile::readLines(largest).lines;
  const QString synthetic = QStringLiteral("20300104");
  linefile::writeAll(paths::dayFilePath(synthetic), hundredAnnouncementDay(model));
  if (runs("load")) {
    rows << loadRow(c, QStringLiteral("the largest demo day file %1").arg(date), date);
    rows << loadRow(c, QStringLiteral("a day of 100 announcements per race"), synthetic);
  }
  if (runs("append")) rows << appendRows(c, model);

  QList<QStringList> days;
  const QFileInfoList dayFiles = QDir(c.home + QStringLiteral("/Data"))
                                     .entryInfoList({QStringLiteral("*.data")}, QDir::Files, QDir::Name);
  for (int i = 0; runs("growth") && i < parser.value(growthOpt).toInt() && !dayFiles.isEmpty(); ++i)
    days << linefile::readLines(dayFiles[i % dayFiles.size()].absoluteFilePath()).lines;
  const QString growthHead = QStringLiteral(
      "| days' worth | lines in the file | µs per AppendDayLine | µs per key-held append |\n"
      "|---:|---:|---:|---:|\n");
  const QString growthOther = growthHead + growthTable(c, days, false);
  const QString growthLoaded = growthHead + growthTable(c, days, true);

  // The demo preparation from the store, into a fresh folder each time, up to the home's
  // newest day file.
  const QString newest = dayFiles.isEmpty() ? date : dayFiles.last().completeBaseName();
  int prepared = 0;
  const double prepare = !runs("prepare") ? 0 : medianMs(qMin(c.reps, 2), [&] {
    QTemporaryDir home;
    prepared = demo::prepareHome(home.path(), c.store, newest).lines;
  });
  paths::setAppFolder(c.work);

  QString report;
  QTextStream r(&report);
  r << "Machine: " << QThread::idealThreadCount() << " cores; processor time of the measuring thread (user and system), medians of " << c.reps
    <<  " repetitions after a warm-up run, each measured run right after its baseline, the ratio the median of the runs' ratios (the preparation: " << qMin(c.reps, 2) << ").\n\n";
  r << table(rows) << "\n";
  r << "Appends to the file of a date that is not loaded, as the file grows (one run; after "
       "every 50th line a course line with the key-held test):\n\n"
    << growthOther << "\n";
  r << "The same with the date loaded:\n\n" << growthLoaded << "\n";
  r << "Demo preparation (race calendar and " << prepared << " day-file lines up to " << newest
    << " from the store): " << ms(prepare) << " ms.\n";
  out() << report;
  out().flush();
  if (parser.isSet(outOpt)) {
    QFile f(parser.value(outOpt));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    f.write(report.toUtf8());
  }
  return 0;
}
