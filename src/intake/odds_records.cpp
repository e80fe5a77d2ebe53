#include "intake/odds_records.h"

#include "intake/converter_steps.h"
#include "intake/field_readers.h"
#include "intake/record_layouts.h"
#include "platform/number_text.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

namespace head = layout::head;
namespace odds = layout::odds;

constexpr int kHorses = 18;
constexpr int kBrackets = 8;
constexpr int kBracketPairs = 36;
constexpr int kHorsePairs = 153;

// Whether the record is of the type and names the race of the race key; the four race
// numbers are compared as numbers.
bool IsRaceOf(const RecordReader& r, const char* type, const QString& key) {
  if (r.type() != QLatin1String(type)) return false;
  if (!converter::MeetingDateIs(r, vb::Left(key, 8))) return false;
  const layout::Field parts[] = {head::kVenue, head::kMeetingNumber, head::kMeetingDay,
                                 head::kRaceNumber};
  int keyPos = 9;
  for (const layout::Field& f : parts) {
    if (vb::Val(ReadRawField(r, f)) != vb::Val(vb::Mid(key, keyPos, 2))) return false;
    keyPos += 2;
  }
  return true;
}

// The entry head shared by O1 and O2 lines: race key, runner counts, creation date,
// announcement time with seconds, status character.
QString OddsEntryHead(const RecordReader& r) {
  return ReadRawField(r, head::kRaceKey) + ReadRawField(r, odds::kRegistered) +
         ReadRawField(r, odds::kStarters) + ReadRawField(r, head::kCreated) +
         ReadRawField(r, odds::kAnnouncedTime) + QStringLiteral("00") +
         OddsStatusCharacter(ReadRawField(r, head::kDataKind));
}

QString ZeroPadded(int value, int width) {
  return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// A win odds slot: 1 to 9999 as four digits; no odds (0, blanks, marks) as "  -3".
QString WinSlot(int odds) { return odds >= 1 ? ZeroPadded(odds, 4) : QStringLiteral("  -3"); }

// A place odds half slot: 1 to 999 as three digits, 1000 or more as "999", no odds " -3".
QString PlaceSlot(int odds) {
  if (odds >= 1000) return QStringLiteral("999");
  return odds >= 1 ? ZeroPadded(odds, 3) : QStringLiteral(" -3");
}

// A pair slot of width characters from an odds field one character wider: a number above
// the largest the slot holds becomes all nines; otherwise the field's last characters stand
// (so marks such as "-----" keep their form).
QString PairSlot(const QString& field, int width) {
  const int largest = QString(width, QLatin1Char('9')).toInt();
  const auto value = readWholeNumber(field);
  if (value && *value > largest) return QString(width, QLatin1Char('9'));
  return vb::Right(field, width);
}

// 1-based slot of a pair in the order 1-1, 1-2 .. 1-n, 2-2 ..  (sameAllowed) or
// 1-2, 1-3 .. 1-n, 2-3 .. (not sameAllowed).
int PairSlotIndex(int a, int b, int n, bool sameAllowed) {
  const int perRow = sameAllowed ? n + 1 : n;
  int index = 0;
  for (int j = 1; j < a; ++j) index += perRow - j;
  return index + b - a + (sameAllowed ? 1 : 0);
}

QString WinSlots(const RecordReader& r) {
  namespace o1 = layout::o1;
  QStringList cells(kHorses, QStringLiteral("    "));
  for (int i = 1; i <= o1::kWin.count; ++i) {
    const int horse = ReadDecimalField(r, o1::kWin.field(i, o1::kWinHorse));
    if (horse < 1 || horse > kHorses) continue;
    cells[horse - 1] = WinSlot(ReadMaskedNumberField(r, o1::kWin.field(i, o1::kWinOdds)));
  }
  return cells.join(QString());
}

QString PlaceSlots(const RecordReader& r) {
  namespace o1 = layout::o1;
  QStringList cells(kHorses, QStringLiteral("      "));
  for (int i = 1; i <= o1::kPlace.count; ++i) {
    const int horse = ReadDecimalField(r, o1::kPlace.field(i, o1::kPlaceHorse));
    if (horse < 1 || horse > kHorses) continue;
    cells[horse - 1] =
        PlaceSlot(ReadMaskedNumberField(r, o1::kPlace.field(i, o1::kPlaceLower))) +
        PlaceSlot(ReadMaskedNumberField(r, o1::kPlace.field(i, o1::kPlaceUpper)));
  }
  return cells.join(QString());
}

QString BracketQuinellaSlots(const RecordReader& r) {
  namespace o1 = layout::o1;
  QStringList cells(kBracketPairs, QStringLiteral("    "));
  for (int i = 1; i <= o1::kBracketQuinella.count; ++i) {
    const auto code = readWholeNumber(ReadRawField(r, o1::kBracketQuinella.field(i, o1::kBracketPair)));
    if (!code) continue;
    const int a = *code / 10;
    const int b = *code % 10;
    if (a < 1 || b < a || b > kBrackets) continue;
    cells[PairSlotIndex(a, b, kBrackets, true) - 1] =
        PairSlot(ReadRawField(r, o1::kBracketQuinella.field(i, o1::kBracketOdds)), 4);
  }
  return cells.join(QString());
}

QString QuinellaSlots(const RecordReader& r) {
  namespace o2 = layout::o2;
  QStringList cells(kHorsePairs, QStringLiteral("     "));
  for (int i = 1; i <= o2::kQuinella.count; ++i) {
    const QString pair = ReadRawField(r, o2::kQuinella.field(i, o2::kPair));
    const auto first = readWholeNumber(vb::Left(pair, 2));
    const auto second = readWholeNumber(vb::Mid(pair, 3, 2));
    if (!first || !second) continue;
    const int a = *first;
    const int b = *second;
    if (a < 1 || b <= a || b > kHorses) continue;
    cells[PairSlotIndex(a, b, kHorses, false) - 1] =
        PairSlot(ReadRawField(r, o2::kQuinella.field(i, o2::kOdds)), 5);
  }
  return cells.join(QString());
}

// The record from the first byte of its odds block to its last data byte; the CR LF that
// ends a delivered record is no part of the line.
QString OddsBody(const RecordReader& r, int from) {
  int end = r.length();
  while (end >= from && (r.bytes()[end - 1] == '\n' || r.bytes()[end - 1] == '\r')) --end;
  return r.text(from, end - from + 1);
}

void AddTripleOddsLine(ConverterContext& ctx, const RecordReader& r, const QString& key,
                       const QString& tag, int bodyFrom) {
  if (ReadHexField(r, head::kDataKind) <= 0) return;
  const QString shortKey = ReadRawField(r, head::kDateAndVenue) +
                           ReadRawField(r, head::kRaceNumber);
  if (shortKey != key) return;
  ctx.line = tag + QLatin1Char(',') + key + QLatin1Char(',') + OddsBody(r, bodyFrom);
  converter::AddLine(ctx);
}

}  // namespace

QChar OddsStatusCharacter(const QString& dataKind) {
  static const char* const kinds = "1234590";
  static const char* const status = "0142789";
  for (int i = 0; kinds[i]; ++i)
    if (dataKind == QLatin1Char(kinds[i])) return QLatin1Char(status[i]);
  return QLatin1Char('9');
}

void AddOddsLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  namespace o1 = layout::o1;
  if (!IsRaceOf(record, "O1", key)) return;
  converter::Accept(ctx);
  ctx.line = QStringLiteral("O1,") + ReadRawField(record, head::kRaceKey) + QLatin1Char(',') +
             OddsEntryHead(record) + ReadRawField(record, o1::kWinVotes) +
             ReadRawField(record, o1::kPlaceVotes) +
             ReadRawField(record, o1::kBracketQuinellaVotes) + WinSlots(record) +
             PlaceSlots(record) + BracketQuinellaSlots(record);
  converter::AddLine(ctx);
}

void AddQuinellaOddsLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  if (!IsRaceOf(record, "O2", key)) return;
  converter::Accept(ctx);
  ctx.line = QStringLiteral("O2,") + ReadRawField(record, head::kRaceKey) + QLatin1Char(',') +
             OddsEntryHead(record) + ReadRawField(record, layout::o2::kVotes) +
             QuinellaSlots(record);
  converter::AddLine(ctx);
}

void AddTrioOddsLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  AddTripleOddsLine(ctx, record, key, QStringLiteral("3H"), layout::o5::kBody);
}

void AddTrifectaOddsLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  AddTripleOddsLine(ctx, record, key, QStringLiteral("3T"), layout::o6::kBody);
}

}  // namespace bv
