/*
 * Maps the store folder's layout: stored files in "stored" named type_stamp[_label].jvd, real-time
 * files at "realtime/<data id>/<key>.jvd", and the control file. Names are built and checked
 * through one pattern, so the writers produce only names that the readers accept.
 * selectStoredFiles filters and orders the stored files for an open, and splitRecords cuts a file
 * into the records that ReadRecord serves.
 */
#include "platform/link_store_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QRegularExpression>
#include <algorithm>

#include "platform/racing_link.h"

namespace bv::linkstore {

namespace {

const QString kExtension = QStringLiteral(".jvd");

// The match ignores case, but parseStoredFileName then rejects a lowercase type. For example
// "RA_20240105073000_day1.jvd" gives type "RA", that stamp and label "day1".
const QRegularExpression& storedNamePattern() {
  static const QRegularExpression re(
      QStringLiteral("^([A-Z0-9]{2})_([0-9]{14})(?:_([A-Za-z0-9-]+))?\\.jvd$"),
      QRegularExpression::CaseInsensitiveOption);
  return re;
}

bool isAsciiAlnum(QChar c) {
  // Limits keys to ASCII letters and digits, so letters of other scripts fail.
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The length of the key a real-time data id takes; 0 for a data id that is not one.
int realtimeKeyLength(const QString& dataId) {
  using namespace linkdata;
  // Each real-time data id has a fixed key length; any other data id gives 0.
  if (dataId == kHorseWeights || dataId == kRaceDay || dataId == kWeather) return 8;
  if (dataId == kTrioOdds || dataId == kTrifectaOdds) return 12;
  if (dataId == kOddsSeries || dataId == kQuinellaSeries) return 16;
  return 0;
}

const QString kScheduleType = QStringLiteral("YS");

}  // namespace

QString storedFileName(const QString& type, const QString& stamp, const QString& label) {
  QString name = type + QLatin1Char('_') + stamp;
  if (!label.isEmpty()) name += QLatin1Char('_') + label;
  name += kExtension;
  // The built name is put through the parser, so a bad part gives an empty text, e.g. type "ra" or
  // a 13-digit stamp.
  return parseStoredFileName(name) ? name : QString();
}

std::optional<StoredFileName> parseStoredFileName(const QString& fileName) {
  const auto m = storedNamePattern().match(fileName);
  if (!m.hasMatch()) return std::nullopt;
  StoredFileName n{m.captured(1), m.captured(2), m.captured(3)};
  // A type with any lowercase letter is rejected, even though the pattern matched.
  if (n.type != n.type.toUpper()) return std::nullopt;
  return n;
}

bool isStoredDataId(const QString& dataId) {
  return dataId == linkdata::kRace || dataId == linkdata::kSchedule ||
         dataId == linkdata::kSetup;
}

bool dataIdServesType(const QString& dataId, const QString& type) {
  // The linkdata::kSetup data id serves every type, linkdata::kSchedule only "YS", linkdata::kRace
  // every type but "YS", and any other data id none.
  if (dataId == linkdata::kSetup) return true;
  if (dataId == linkdata::kSchedule) return type == kScheduleType;
  if (dataId == linkdata::kRace) return type != kScheduleType;
  return false;
}

bool isRealtimeDataId(const QString& dataId) { return realtimeKeyLength(dataId) > 0; }

bool isRealtimeKey(const QString& dataId, const QString& key) {
  const int length = realtimeKeyLength(dataId);
  // The key must have exactly the data id's length and be ASCII letters or digits only, so a key
  // of the wrong length fails even when it is made of letters and digits.
  return length > 0 && key.size() == length && std::all_of(key.begin(), key.end(), isAsciiAlnum);
}

QString storedFolder(const QString& store) { return store + QStringLiteral("/stored"); }

QString realtimeFolder(const QString& store, const QString& dataId) {
  return store + QStringLiteral("/realtime/") + dataId;
}

QString realtimeFilePath(const QString& store, const QString& dataId, const QString& key) {
  if (!isRealtimeKey(dataId, key)) return QString();
  return realtimeFolder(store, dataId) + QLatin1Char('/') + key + kExtension;
}

QString controlFilePath(const QString& store) {
  return store + QStringLiteral("/link-control.ini");
}

QStringList selectStoredFiles(const QString& store, const QString& dataId,
                              const QString& fromTime) {
  struct Entry {
    QString stamp;
    QString name;
  };
  QList<Entry> entries;
  const QDir dir(storedFolder(store));
  for (const QString& name : dir.entryList(QDir::Files)) {
    const auto parsed = parseStoredFileName(name);
    if (!parsed || !dataIdServesType(dataId, parsed->type)) continue;
    // Stamps are all 14 digits, so comparing texts compares times; a file stamped exactly fromTime
    // is kept.
    if (parsed->stamp < fromTime) continue;
    entries.append({parsed->stamp, name});
  }
  // Equal stamps are ordered by name, so the serving order does not depend on the folder listing.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.stamp != b.stamp ? a.stamp < b.stamp : a.name < b.name;
  });
  QStringList paths;
  for (const Entry& e : entries) paths.append(dir.filePath(e.name));
  return paths;
}

namespace {
bool writeRecords(const QString& path, const QList<QByteArray>& records) {
  // An empty path, meaning a rejected name or key, fails before anything is written; missing
  // folders are created.
  if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return false;
  // QSaveFile writes a temporary file and replaces the target only on commit, so a failed write
  // leaves the old file. Records are written as given, with no line ends added.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const QByteArray& r : records) file.write(r);
  return file.commit();
}
}  // namespace

bool writeStoredFile(const QString& store, const QString& type, const QString& stamp,
                     const QList<QByteArray>& records, const QString& label) {
  const QString name = storedFileName(type, stamp, label);
  return writeRecords(name.isEmpty() ? QString() : storedFolder(store) + QLatin1Char('/') + name,
                      records);
}

bool writeRealtimeFile(const QString& store, const QString& dataId, const QString& key,
                       const QList<QByteArray>& records) {
  return writeRecords(realtimeFilePath(store, dataId, key), records);
}

QList<QByteArray> splitRecords(const QByteArray& bytes) {
  QList<QByteArray> records;
  qsizetype start = 0;
  // Each record runs up to and including its LF, keeping any CR, and the last may have no LF.
  // Pieces of only CR and LF are dropped, so "A\r\n\r\nB" gives "A\r\n" and "B".
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    end = end < 0 ? bytes.size() : end + 1;
    QByteArray record = bytes.mid(start, end - start);
    start = end;
    const bool onlyLineEnd = std::all_of(record.begin(), record.end(),
                                         [](char c) { return c == '\r' || c == '\n'; });
    if (!onlyLineEnd) records.append(record);
  }
  return records;
}

}  // namespace bv::linkstore
