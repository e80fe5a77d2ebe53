#pragma once
// The racing-data link: the nine operations through which the program reaches the
// racing-data service's records. A download step is InitialiseLink, then OpenStoredData
// (with a wait polling GetDownloadProgress) or OpenRealtimeData, then a ReadRecord loop
// (in which SkipCurrentFile may be called), then CloseData, also after a failed open.
//
// Records are the service's fixed-length records as code page 932 bytes, exactly as
// served, ending in their CR LF; read their fields through RecordReader (intake/record_bytes.h).
//
// The link of this run is link::current(); tests replace it with link::setCurrent().
// The one real implementation is the link store (platform/link_store.h).
#include <QByteArray>
#include <QString>
#include <memory>

namespace bv {

// Result codes of the link. Opens return 0 when opened; ReadRecord returns the record's
// length, kEndOfData or kNextFile; every other negative value is an error.
namespace linkcode {
constexpr int kOk = 0;
constexpr int kEndOfData = 0;         // ReadRecord: no more records
constexpr int kNextFile = -1;         // ReadRecord: the next file begins
constexpr int kNoData = -1;           // opens: nothing matches (該当データなし)
constexpr int kSetupCancelled = -2;
constexpr int kLineFault = -3;
constexpr int kBadDataId = -111;      // opens: unknown data id
constexpr int kBadFromTime = -112;    // OpenStoredData: from-time not 14 digits
constexpr int kBadKey = -114;         // OpenRealtimeData: key not of the data id's form
constexpr int kBadOption = -115;      // OpenStoredData: option not 1, 2 or 3
constexpr int kNotInitialised = -201; // an open before InitialiseLink
constexpr int kAlreadyOpen = -202;    // an open while the previous one is not closed
constexpr int kNotOpen = -203;        // ReadRecord or GetDownloadProgress without an open
constexpr int kBadSettings = -211;    // the link's settings are unusable (no store folder)
constexpr int kBadData = -402;        // a file of the link could not be read, or a
                                      // record is longer than the buffer
}  // namespace linkcode

// The data ids of the service: what an open asks for.
namespace linkdata {
inline const QString kRace = QStringLiteral("RACE");          // race, runner, payout, odds
inline const QString kSchedule = QStringLiteral("YSCH");      // schedule records
inline const QString kSetup = QStringLiteral("RACEYSCH");     // both (set-up download)
inline const QString kHorseWeights = QStringLiteral("0B11");  // key: date yyyymmdd
inline const QString kRaceDay = QStringLiteral("0B12");       // key: date yyyymmdd
inline const QString kWeather = QStringLiteral("0B14");       // key: date yyyymmdd
inline const QString kTrioOdds = QStringLiteral("0B35");      // key: ShortRaceKey (12)
inline const QString kTrifectaOdds = QStringLiteral("0B36");  // key: ShortRaceKey (12)
inline const QString kOddsSeries = QStringLiteral("0B41");    // key: RaceKey (16)
inline const QString kQuinellaSeries = QStringLiteral("0B42");  // key: RaceKey (16)
}  // namespace linkdata

// Options of OpenStoredData.
namespace linkoption {
constexpr int kStored = 1;
constexpr int kThisWeek = 2;
constexpr int kSetup = 3;
}  // namespace linkoption

// The buffer size every ReadRecord call of the program passes.
constexpr int kLinkReadBufferSize = 200000;

class RacingLink {
 public:
  virtual ~RacingLink() = default;

  // Prepares the link; the program always passes the software id "UNKNOWN". Returns 0.
  virtual int InitialiseLink(const QString& softwareId) = 0;
  // Shows the link's own settings dialog.
  virtual void ShowLinkSettings() = 0;
  // Opens the stored data of a data id ("RACE", "YSCH", "RACEYSCH") from fromTime (14 digits
  // yyyymmddhhmmss) on, option 1 stored, 2 this week, 3 set-up. Returns 0 when opened,
  // else a negative code. Outputs: readCount (files to read), downloadCount (files still
  // to fetch; GetDownloadProgress reaches it when the fetch is complete) and
  // lastFileTimestamp (14 digits, the time stamp of the last file; empty when none).
  virtual int OpenStoredData(const QString& dataId, const QString& fromTime, int option,
                             int& readCount, int& downloadCount,
                             QString& lastFileTimestamp) = 0;
  // Opens the real-time data of a data id ("0B11", "0B12", "0B14", "0B35", "0B36", "0B41",
  // "0B42") for a key. 0 opened; anything else: nothing to read.
  virtual int OpenRealtimeData(const QString& dataId, const QString& key) = 0;
  // Files fetched so far of the open stored data; a negative value is an error code.
  virtual int GetDownloadProgress() = 0;
  // Reads the next record into record (code page 932 bytes, CR LF included) and names
  // its file in fileName. Returns the record's length (above 0), 0 at the end of the
  // data, -1 where the next file begins, another negative value on an error.
  virtual int ReadRecord(QByteArray& record, int bufferSize, QString& fileName) = 0;
  // Drops the rest of the file of the last record read; reading goes on with the next file.
  virtual void SkipCurrentFile() = 0;
  // Discards the link's locally kept data (its cache); the program passes 0.
  virtual void DeleteLinkCache(int option) = 0;
  // Ends the open; harmless when nothing is open.
  virtual void CloseData() = 0;
};

namespace link {
// The link of this run: until one is set, a link store on the configured store folder
// (platform/link_store.h, linkstore::configuredFolder()).
RacingLink& current();
// Replaces the link of this run (tests); nullptr goes back to the default.
void setCurrent(std::unique_ptr<RacingLink> link);
}  // namespace link

}  // namespace bv
