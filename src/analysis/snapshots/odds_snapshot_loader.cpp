#include "analysis/snapshots/odds_snapshot_loader.h"

#include <QTime>
#include <vector>

#include "analysis/design_constants.h"
#include "platform/number_text.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

using vb::Mid;

// Columns of a stored entry (1-based), shared by both kinds up to the time.
constexpr int kDateColumn = 1;
constexpr int kVenueColumn = 9;
constexpr int kMeetingNumberColumn = 11;
constexpr int kMeetingDayColumn = 13;
constexpr int kRaceNumberColumn = 15;
constexpr int kRegisteredColumn = 17;
constexpr int kStartersColumn = 19;
constexpr int kDataDateColumn = 21;
constexpr int kTimeColumn = 29;
constexpr int kVoteWidth = 11;
constexpr int kWinVoteColumn = 36;
constexpr int kPlaceVoteColumn = 47;
constexpr int kBracketQuinellaVoteColumn = 58;
constexpr int kWinOddsColumn = 69;
constexpr int kPlaceOddsColumn = 141;
constexpr int kBracketQuinellaOddsColumn = 249;
constexpr int kQuinellaVoteColumn = 36;
constexpr int kQuinellaOddsColumn = 47;

QString DataDate(const QString& entry) { return Mid(entry, kDataDateColumn, 8); }
QString TimeText(const QString& entry) { return Mid(entry, kTimeColumn, 6); }

// Minutes of the day of a time text hhmmss (seconds dropped, as a count of whole minutes
// between two times of one day takes them).
int MinuteOfDay(const QString& time) {
  const QTime t = QTime::fromString(time, QStringLiteral("HHmmss"));
  return t.hour() * 60 + t.minute();
}

// The time text plus whole minutes, as a time of day (passing midnight wraps around).
QString AddMinutes(const QString& time, int minutes) {
  return QTime::fromString(time, QStringLiteral("HHmmss"))
      .addSecs(minutes * 60)
      .toString(QStringLiteral("HHmmss"));
}

bool IsTimeOfDay(const QString& time) {
  return QTime::fromString(time, QStringLiteral("HHmmss")).isValid();
}

// Reads count odds fields of the given width from column `from`, `step` columns apart.
template <std::size_t N>
bool ReadOddsRow(const QString& entry, int from, int width, int step, std::array<float, N>& out) {
  for (std::size_t k = 0; k < N; ++k) {
    const auto v = ReadOddsField(Mid(entry, from + step * static_cast<int>(k), width));
    if (!v) return false;
    out[k] = *v;
  }
  return true;
}

bool ReadVoteTotal(const QString& entry, int column, qint32& out) {
  const auto v = readWholeNumber(Mid(entry, column, kVoteWidth));
  if (!v) return false;
  out = *v;
  return true;
}

// The race named by columns 1-20 of an entry; empty when a number in it is not one.
std::optional<AnalysedRace> ReadRace(const QString& entry) {
  const auto race = readWholeNumber(Mid(entry, kRaceNumberColumn, 2));
  const auto meeting = readWholeNumber(Mid(entry, kMeetingNumberColumn, 2));
  const auto day = readWholeNumber(Mid(entry, kMeetingDayColumn, 2));
  const auto registered = readWholeNumber(Mid(entry, kRegisteredColumn, 2));
  const auto starters = readWholeNumber(Mid(entry, kStartersColumn, 2));
  if (!race || !meeting || !day || !registered || !starters) return std::nullopt;
  AnalysedRace r;
  r.Date = Mid(entry, kDateColumn, 8);
  r.VenueCode = Mid(entry, kVenueColumn, 2);
  r.MeetingNumber = static_cast<qint16>(*meeting);
  r.MeetingDay = static_cast<qint16>(*day);
  r.RaceNumber = static_cast<qint16>(*race);
  r.RegisteredCount = static_cast<qint16>(*registered);
  r.StarterCount = static_cast<qint16>(*starters);
  return r;
}

// The win-side record of an entry; empty when the entry is shorter than its layout or a
// field read as a number is not one.
std::optional<OddsSnapshot> ReadOddsEntry(const QString& entry) {
  if (entry.size() < kOddsEntryLength || !ReadRace(entry)) return std::nullopt;
  OddsSnapshot s;
  s.CaptureTime = TimeText(entry);
  s.Mark = 9;
  if (!ReadVoteTotal(entry, kWinVoteColumn, s.WinVoteTotal) ||
      !ReadVoteTotal(entry, kPlaceVoteColumn, s.PlaceVoteTotal) ||
      !ReadVoteTotal(entry, kBracketQuinellaVoteColumn, s.BracketQuinellaVoteTotal) ||
      !ReadOddsRow(entry, kWinOddsColumn, 4, 4, s.WinOdds) ||
      !ReadOddsRow(entry, kPlaceOddsColumn, 3, 6, s.PlaceOddsLow) ||
      !ReadOddsRow(entry, kPlaceOddsColumn + 3, 3, 6, s.PlaceOddsHigh) ||
      !ReadOddsRow(entry, kBracketQuinellaOddsColumn, 4, 4, s.BracketQuinellaOdds))
    return std::nullopt;
  return s;
}

std::optional<QuinellaOddsSnapshot> ReadQuinellaEntry(const QString& entry) {
  if (entry.size() < kQuinellaEntryLength) return std::nullopt;
  QuinellaOddsSnapshot s;
  s.CaptureTime = TimeText(entry);
  if (!ReadVoteTotal(entry, kQuinellaVoteColumn, s.QuinellaVoteTotal) ||
      !ReadOddsRow(entry, kQuinellaOddsColumn, 5, 5, s.QuinellaOdds))
    return std::nullopt;
  return s;
}

// One side's scan: the entries of the filter date earlier than the cut-off, in order,
// up to the first entry at or after the cut-off. `closing` receives the index of the
// entry before the one that ended the scan (the last entry when none ended it).
template <typename Record, typename Reader, typename OnFirst>
std::optional<int> Scan(const QStringList& entries, const QString& filterDate,
                        const QString& cutOff, Reader read, OnFirst onFirst,
                        std::vector<Record>& series, int& closing) {
  closing = static_cast<int>(entries.size()) - 1;
  for (int i = 0; i < entries.size(); ++i) {
    const QString& entry = entries[i];
    if (DataDate(entry) != filterDate) continue;
    const QString time = TimeText(entry);
    if (!IsTimeOfDay(time)) continue;
    if (time >= cutOff) {
      closing = i - 1;
      break;
    }
    auto record = read(entry);
    if (!record) continue;
    if (series.empty()) {
      if (const std::optional<int> stop = onFirst(entry)) return stop;
    }
    series.push_back(std::move(*record));
  }
  return std::nullopt;
}

// The four capture indices into a series (-1: none): the 1st, 2nd, 3rd and 4th.
struct Captures {
  int at[4] = {-1, -1, -1, -1};
};

int FirstAtOrAfter(const std::vector<QString>& times, const QString& time) {
  for (int i = 0; i < static_cast<int>(times.size()); ++i)
    if (times[i] >= time) return i;
  return -1;
}

// Places the captures in a series of capture times. A 2nd or 3rd capture that no element
// answers, and a missing 1st outside race 1, take the 4th.
Captures PlaceCaptures(const std::vector<QString>& times, int raceNumber) {
  Captures c;
  if (times.empty()) return c;
  c.at[0] = FirstAtOrAfter(times, QString::fromLatin1(design::kEarliestCaptureTime));
  const int fourth = static_cast<int>(times.size()) - 1;
  c.at[3] = fourth;
  if (raceNumber == 1) {
    if (c.at[0] < 0) return c;
    c.at[1] = c.at[0] == fourth ? c.at[0] : c.at[0] + 1;
    c.at[2] = c.at[1] == fourth ? c.at[1] : c.at[1] + 1;
    return c;
  }
  const QString a3 = AddMinutes(times[fourth], -design::kThirdCaptureOffsetMinutes);
  c.at[2] = FirstAtOrAfter(times, a3);
  const int d = MinuteOfDay(a3) - design::kSecondCaptureBaseMinute;
  const int h = vb::CInt(d / 2.0);
  for (int k = 0; k < 3; ++k)
    if (c.at[k] < 0) c.at[k] = fourth;
  c.at[1] = FirstAtOrAfter(times, AddMinutes(times[c.at[0]], h));
  if (c.at[1] < 0) c.at[1] = fourth;
  return c;
}

template <typename Record>
std::vector<QString> TimesOf(const std::vector<Record>& series) {
  std::vector<QString> times;
  times.reserve(series.size());
  for (const Record& r : series) times.push_back(r.CaptureTime);
  return times;
}

// Lowers each Thru entry to the element's value when that is not 0 and smaller.
template <std::size_t N>
void TakeMinimum(std::array<float, N>& thru, const std::array<float, N>& values) {
  for (std::size_t k = 0; k < N; ++k)
    if (values[k] != 0.0f && values[k] < thru[k]) thru[k] = values[k];
}

OddsSnapshot WinThru(const std::vector<OddsSnapshot>& series) {
  OddsSnapshot thru;
  thru.CaptureTime = QString::fromLatin1(design::kThruTime);
  thru.WinVoteTotal = thru.PlaceVoteTotal = thru.BracketQuinellaVoteTotal =
      design::kThruVoteTotal;
  thru.WinOdds.fill(design::kThruStartValue);
  thru.PlaceOddsLow.fill(design::kThruStartValue);
  thru.PlaceOddsHigh.fill(design::kThruStartValue);
  thru.BracketQuinellaOdds.fill(design::kThruStartValue);
  for (const OddsSnapshot& e : series) {
    if (e.CaptureTime < QLatin1String(design::kEarliestCaptureTime)) continue;
    TakeMinimum(thru.WinOdds, e.WinOdds);
    TakeMinimum(thru.PlaceOddsLow, e.PlaceOddsLow);
    TakeMinimum(thru.PlaceOddsHigh, e.PlaceOddsHigh);
    TakeMinimum(thru.BracketQuinellaOdds, e.BracketQuinellaOdds);
  }
  return thru;
}

// The quinella record of a snapshot without odds: that of a race of 7 or fewer starters.
QuinellaOddsSnapshot QuinellaWithoutOdds() {
  QuinellaOddsSnapshot s;
  s.CaptureTime = QString::fromLatin1(design::kThruTime);
  s.QuinellaOdds.fill(-1.0f);
  return s;
}

// The quinella Thru; without odds when no element lies at or after the earliest capture
// time.
QuinellaOddsSnapshot QuinellaThru(const std::vector<QuinellaOddsSnapshot>& series) {
  QuinellaOddsSnapshot thru;
  thru.CaptureTime = QString::fromLatin1(design::kThruTime);
  thru.QuinellaVoteTotal = design::kThruVoteTotal;
  thru.QuinellaOdds.fill(design::kThruStartValue);
  bool any = false;
  for (const QuinellaOddsSnapshot& e : series) {
    if (e.CaptureTime < QLatin1String(design::kEarliestCaptureTime)) continue;
    TakeMinimum(thru.QuinellaOdds, e.QuinellaOdds);
    any = true;
  }
  return any ? thru : QuinellaWithoutOdds();
}

// The first joined quinella entry must name the loaded race.
std::optional<int> QuinellaIdentity(const QString& entry, const AnalysedRace& race) {
  if (Mid(entry, kDateColumn, 8) != race.Date) return kQuinellaDateDiffers;
  if (Mid(entry, kVenueColumn, 2) != race.VenueCode) return kQuinellaVenueDiffers;
  const auto meeting = readWholeNumber(Mid(entry, kMeetingNumberColumn, 2));
  if (!meeting || *meeting != race.MeetingNumber) return kQuinellaMeetingNumberDiffers;
  const auto day = readWholeNumber(Mid(entry, kMeetingDayColumn, 2));
  if (!day || *day != race.MeetingDay) return kQuinellaMeetingDayDiffers;
  const auto number = readWholeNumber(Mid(entry, kRaceNumberColumn, 2));
  if (!number || *number != race.RaceNumber) return kQuinellaRaceNumberDiffers;
  return std::nullopt;
}

}  // namespace

std::optional<float> ReadOddsField(const QString& field) {
  if (field.isEmpty()) return std::nullopt;
  if (field == QString(field.size(), QLatin1Char('-'))) return -2.0f;
  if (field == QString(field.size(), QLatin1Char('*'))) return -1.0f;
  if (field == QString(field.size(), QLatin1Char(' '))) return -3.0f;
  const auto tenths = readWholeNumber(field);
  if (!tenths) return std::nullopt;
  return static_cast<float>(*tenths / 10.0);
}

int LoadOddsSnapshots(const QStringList& oddsLines, const QStringList& quinellaLines,
                      const QString& cutOff, AnalysedRace& race, OddsSnapshotArray& odds,
                      QuinellaOddsSnapshotArray& quinella) {
  odds = OddsSnapshotArray{};
  quinella = QuinellaOddsSnapshotArray{};

  // Win, place and bracket-quinella side.
  const QString raceDate = oddsLines.isEmpty() ? QString() : Mid(oddsLines[0], 1, 8);
  std::vector<OddsSnapshot> series;
  int closing = -1;
  Scan(oddsLines, raceDate, cutOff, ReadOddsEntry,
       [&race](const QString& entry) -> std::optional<int> {
         race = *ReadRace(entry);  // a joined entry's race fields are numbers
         return std::nullopt;
       },
       series, closing);
  const std::vector<QString> times = TimesOf(series);
  if (FirstAtOrAfter(times, QString::fromLatin1(design::kEarliestCaptureTime)) < 0)
    return kNoCapture;
  const Captures win = PlaceCaptures(times, race.RaceNumber);
  odds[0] = WinThru(series);
  for (int k = 0; k < 4; ++k) odds[k + 1] = series[win.at[k]];

  // Quinella side.
  if (race.StarterCount <= design::kSmallFieldStarters) {
    quinella.fill(QuinellaWithoutOdds());
    return kSnapshotsLoaded;
  }
  const QString filterDate = closing >= 0 ? DataDate(oddsLines[closing]) : QString();
  std::vector<QuinellaOddsSnapshot> qSeries;
  int qClosing = -1;
  const AnalysedRace loaded = race;
  if (const std::optional<int> stop =
          Scan(quinellaLines, filterDate, cutOff, ReadQuinellaEntry,
               [&loaded](const QString& entry) { return QuinellaIdentity(entry, loaded); },
               qSeries, qClosing))
    return *stop;
  const Captures q = PlaceCaptures(TimesOf(qSeries), race.RaceNumber);
  quinella[0] = QuinellaThru(qSeries);
  for (int k = 0; k < 4; ++k)
    quinella[k + 1] = q.at[k] >= 0 ? qSeries[q.at[k]] : QuinellaWithoutOdds();
  return kSnapshotsLoaded;
}

}  // namespace bv
