#pragma once
// The layout of a link store folder, for the store that serves it and for whatever writes
// one (the demo data generator, tests):
//
//   <store>/stored/<TT>_<yyyymmddhhmmss>[_<label>].jvd   stored data, records of one type TT
//   <store>/realtime/<dataId>/<key>.jvd                   real-time data of one data id and key
//   <store>/link-control.ini                              optional plans of the opens
//
// Every .jvd file holds the service's records as code page 932 bytes, one record per line,
// each record ending in its own CR LF, in the order served.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bv::linkstore {

// One stored-data file name, taken apart.
struct StoredFileName {
  QString type;   // two characters, upper-case letters or digits
  QString stamp;  // 14 digits
  QString label;  // letters, digits and '-' (may be empty)
};

// The stored-data file name "<TT>_<stamp>[_<label>].jvd"; empty when a part is malformed.
QString storedFileName(const QString& type, const QString& stamp, const QString& label = {});
// Parses a file name of the stored folder; nothing when it does not follow the layout.
std::optional<StoredFileName> parseStoredFileName(const QString& fileName);
// True when the stored data id ("RACE", "YSCH", "RACEYSCH") serves files of the type.
bool dataIdServesType(const QString& dataId, const QString& type);
bool isStoredDataId(const QString& dataId);

// True for the seven real-time data ids.
bool isRealtimeDataId(const QString& dataId);
// True when the key has the form the data id takes: 8 characters for 0B11, 0B12, 0B14
// (a date), 16 for 0B41, 0B42 (a RaceKey), 12 for 0B35, 0B36 (a ShortRaceKey), and only
// ASCII letters and digits, so that a key always names a file inside the store.
bool isRealtimeKey(const QString& dataId, const QString& key);

QString storedFolder(const QString& store);
QString realtimeFolder(const QString& store, const QString& dataId);
// The file of a real-time data id and key; empty when the data id or the key is not valid.
QString realtimeFilePath(const QString& store, const QString& dataId, const QString& key);
QString controlFilePath(const QString& store);

// The files of the stored folder that a stored open of the data id serves from fromTime on
// (time stamp at or after fromTime, compared as text), as full paths ordered by time
// stamp, then by name.
QStringList selectStoredFiles(const QString& store, const QString& dataId,
                              const QString& fromTime);

// Writes a stored-data file or a real-time file of a store (folders created as needed):
// the records one after the other, each as given (a record brings its own CR LF).
// False when the name would not follow the layout or the file could not be written.
bool writeStoredFile(const QString& store, const QString& type, const QString& stamp,
                     const QList<QByteArray>& records, const QString& label = {});
bool writeRealtimeFile(const QString& store, const QString& dataId, const QString& key,
                       const QList<QByteArray>& records);

// The records of a file's bytes: split after each LF (a record keeps its CR LF), lines
// holding nothing but a line end left out.
QList<QByteArray> splitRecords(const QByteArray& bytes);

}  // namespace bv::linkstore
