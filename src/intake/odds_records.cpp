#include "intake/odds_records.h"

#include <algorithm>
#include <array>
#include <optional>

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
constexpr int kO1LineLength = 412;
constexpr int kO2LineLength = 831;

// Whether two fields of the head name the same number (as Val reads them); two-digit
// fields, as the service writes them, are compared without the general reader.
bool SameNumber(QStringView a, QStringView b) {
  const auto plain = [](QStringView t) {
    if (t.size() != 2) return -1;
    const char16_t x = t[0].unicode(), y = t[1].unicode();
    return x >= u'0' && x <= u'9' && y >= u'0' && y <= u'9' ? (x - u'0') * 10 + (y - u'0') : -1;
  };
  const int pa = plain(a), pb = plain(b);
  if (pa >= 0 && pb >= 0) return pa == pb;
  return vb::Val(a.toString()) == vb::Val(b.toString());
}

// Whether the record is of the type and names the race of the race key; the four race
// numbers are compared as numbers.
bool IsRaceOf(const RecordReader& r, const char* type, const QString& key) {
  if (r.view(1, 2) != QByteArrayView(type)) return false;
  if (!converter::MeetingDateIs(r, QStringView(key).left(8))) return false;
  const layout::Field parts[] = {head::kVenue, head::kMeetingNumber, head::kMeetingDay,
                                 head::kRaceNumber};
  qsizetype keyAt = 8;
  for (const layout::Field& f : parts) {
    const FieldText field(r, f);
    const QStringView keyPart = keyAt < key.size() ? QStringView(key).sliced(keyAt).left(2) : QStringView();
    if (!SameNumber(field.view(), keyPart)) return false;
    keyAt += 2;
  }
  return true;
}

// The start shared by O1 and O2 lines, in a text reserved at the line's length: the tag
// and the race key, then the entry head: race key, runner counts, creation date,
// announcement time with seconds, status character.
void StartOddsLine(QString& line, const RecordReader& r, const char* tag, int length) {
  line.clear();
  line.reserve(length);
  line += QLatin1StringView(tag);
  AppendRawField(line, r, head::kRaceKey);
  line += QLatin1Char(',');
  AppendRawField(line, r, head::kRaceKey);
  AppendRawField(line, r, odds::kRegistered);
  AppendRawField(line, r, odds::kStarters);
  AppendRawField(line, r, head::kCreated);
  AppendRawField(line, r, odds::kAnnouncedTime);
  line += QLatin1String("00");
  const FieldText dataKind(r, head::kDataKind);
  line += OddsStatusCharacter(dataKind.view());
}

// A slot of an odds line: up to 12 characters (a slot is shorter or longer than its width
// only where a damaged record's field reads so).
struct Slot {
  std::array<char16_t, 12> c;
  int n = 0;

  void blank(int width) {
    n = width;
    for (int i = 0; i < width; ++i) c[i] = u' ';
  }
  // Text of the record's field, a CR or LF (a damaged record's) as a blank.
  void text(QStringView t) {
    n = static_cast<int>(qMin<qsizetype>(t.size(), c.size()));
    for (int i = 0; i < n; ++i) c[i] = LineEndAsBlank(t[i].unicode());
  }
  void ascii(const char* t) {
    n = 0;
    while (t[n]) c[n] = static_cast<char16_t>(t[n]), ++n;
  }
  // A positive value in at least width digits, with leading zeros.
  void padded(int value, int width) {
    char16_t digits[10];
    int d = 0;
    for (; value > 0 || d == 0; value /= 10) digits[d++] = static_cast<char16_t>(u'0' + value % 10);
    n = 0;
    for (int i = d; i < width; ++i) c[n++] = u'0';
    while (d > 0) c[n++] = digits[--d];
  }
};

template <int N>
struct SlotRow {
  std::array<Slot, N> cells;
  explicit SlotRow(int width) {
    for (Slot& s : cells) s.blank(width);
  }
  void appendTo(QString& line) const {
    qsizetype total = 0;
    for (const Slot& s : cells) total += s.n;
    qsizetype at = line.size();
    line.resize(at + total);
    char16_t* out = reinterpret_cast<char16_t*>(line.data());
    for (const Slot& s : cells) {
      std::copy_n(s.c.data(), s.n, out + at);
      at += s.n;
    }
  }
};

// A win odds slot: 1 to 9999 as four digits; no odds (0, blanks, marks) as "  -3".
void WinSlot(Slot& slot, int odds) {
  if (odds >= 1) slot.padded(odds, 4);
  else slot.ascii("  -3");
}

// A place odds half slot: 1 to 999 as three digits, 1000 or more as "999", no odds " -3".
void PlaceSlot(Slot& slot, int odds) {
  if (odds >= 1000) slot.ascii("999");
  else if (odds >= 1) slot.padded(odds, 3);
  else slot.ascii(" -3");
}

// A pair slot of width characters from an odds field one character wider: a number above
// largest (width nines) becomes all nines; otherwise the field's last characters stand (so
// marks such as "-----" keep their form).
void PairSlot(Slot& slot, QStringView field, int width, int largest) {
  const auto value = readWholeNumber(field);
  if (value && *value > largest) {
    slot.blank(width);
    for (int i = 0; i < width; ++i) slot.c[i] = u'9';
    return;
  }
  slot.text(field.right(width));
}

// 1-based slot of a pair in the order 1-1, 1-2 .. 1-n, 2-2 ..  (sameAllowed) or
// 1-2, 1-3 .. 1-n, 2-3 .. (not sameAllowed).
int PairSlotIndex(int a, int b, int n, bool sameAllowed) {
  const int perRow = sameAllowed ? n + 1 : n;
  // The rows before a hold (perRow - 1) + (perRow - 2) + .. + (perRow - (a - 1)) slots.
  const int before = (a - 1) * perRow - (a - 1) * a / 2;
  return before + b - a + (sameAllowed ? 1 : 0);
}

void AppendWinSlots(QString& line, const RecordReader& r) {
  namespace o1 = layout::o1;
  SlotRow<kHorses> row(4);
  for (int i = 1; i <= o1::kWin.count; ++i) {
    const int horse = ReadDecimalField(r, o1::kWin.field(i, o1::kWinHorse));
    if (horse < 1 || horse > kHorses) continue;
    WinSlot(row.cells[horse - 1], ReadMaskedNumberField(r, o1::kWin.field(i, o1::kWinOdds)));
  }
  row.appendTo(line);
}

void AppendPlaceSlots(QString& line, const RecordReader& r) {
  namespace o1 = layout::o1;
  // Lower and upper half slots of horse h at 2(h-1) and 2(h-1) + 1.
  SlotRow<2 * kHorses> row(3);
  for (int i = 1; i <= o1::kPlace.count; ++i) {
    const int horse = ReadDecimalField(r, o1::kPlace.field(i, o1::kPlaceHorse));
    if (horse < 1 || horse > kHorses) continue;
    PlaceSlot(row.cells[2 * (horse - 1)],
              ReadMaskedNumberField(r, o1::kPlace.field(i, o1::kPlaceLower)));
    PlaceSlot(row.cells[2 * (horse - 1) + 1],
              ReadMaskedNumberField(r, o1::kPlace.field(i, o1::kPlaceUpper)));
  }
  row.appendTo(line);
}

// Bracket-quinella and quinella entries: a pair code, then the odds field one character
// wider than its slot. Entries of plain digits are read in place; any other entry through
// the field readers.
void SetPairSlot(Slot& slot, const RecordReader& r, layout::Field odds, int width, int largest) {
  const int plain = PlainDigitsField(r, odds.pos, odds.width);
  if ((plain >= 0 && plain <= largest) || plain == kBlankField) {
    slot.n = width;
    const char* p = r.bytes().constData() + odds.pos - 1 + (odds.width - width);
    for (int i = 0; i < width; ++i) slot.c[i] = static_cast<unsigned char>(p[i]);
    return;
  }
  const FieldText text(r, odds);
  PairSlot(slot, text.view(), width, largest);
}

void AppendBracketQuinellaSlots(QString& line, const RecordReader& r) {
  namespace o1 = layout::o1;
  SlotRow<kBracketPairs> row(4);
  for (int i = 1; i <= o1::kBracketQuinella.count; ++i) {
    const layout::Field pair = o1::kBracketQuinella.field(i, o1::kBracketPair);
    std::optional<int> code = PlainDigitsField(r, pair.pos, pair.width);
    if (*code == kBlankField) continue;
    if (*code < 0) code = readWholeNumber(FieldText(r, pair).view());
    if (!code) continue;
    const int a = *code / 10;
    const int b = *code % 10;
    if (a < 1 || b < a || b > kBrackets) continue;
    SetPairSlot(row.cells[PairSlotIndex(a, b, kBrackets, true) - 1], r,
                o1::kBracketQuinella.field(i, o1::kBracketOdds), 4, 9999);
  }
  row.appendTo(line);
}

void AppendQuinellaSlots(QString& line, const RecordReader& r) {
  namespace o2 = layout::o2;
  SlotRow<kHorsePairs> row(5);
  for (int i = 1; i <= o2::kQuinella.count; ++i) {
    const layout::Field pair = o2::kQuinella.field(i, o2::kPair);
    std::optional<int> first = PlainDigitsField(r, pair.pos, 2);
    std::optional<int> second = PlainDigitsField(r, pair.pos + 2, 2);
    if (*first == kBlankField || *second == kBlankField) continue;  // no number: no pair
    if (*first < 0 || *second < 0) {
      const FieldText text(r, pair);
      const QStringView v = text.view();
      first = readWholeNumber(v.left(2));
      second = readWholeNumber(v.size() > 2 ? v.sliced(2).left(2) : QStringView());
    }
    if (!first || !second) continue;
    const int a = *first;
    const int b = *second;
    if (a < 1 || b <= a || b > kHorses) continue;
    SetPairSlot(row.cells[PairSlotIndex(a, b, kHorses, false) - 1], r,
                o2::kQuinella.field(i, o2::kOdds), 5, 99999);
  }
  row.appendTo(line);
}

// The record from the first byte of its odds block to its last data byte; the CR LF that
// ends a delivered record is no part of the line.
void AppendOddsBody(QString& line, const RecordReader& r, int from) {
  int end = r.length();
  while (end >= from && (r.bytes()[end - 1] == '\n' || r.bytes()[end - 1] == '\r')) --end;
  AppendRecordBytes(line, r.view(from, end - from + 1));
}

void AddTripleOddsLine(ConverterContext& ctx, const RecordReader& r, const QString& key,
                       const QString& tag, int bodyFrom) {
  if (ReadHexField(r, head::kDataKind) <= 0) return;
  QString shortKey;
  AppendRawField(shortKey, r, head::kDateAndVenue);
  AppendRawField(shortKey, r, head::kRaceNumber);
  if (shortKey != key) return;
  QString& line = ctx.line;
  line.clear();
  line.reserve(tag.size() + key.size() + 2 + qMax(0, r.length() - bodyFrom + 1));
  line += tag;
  line += QLatin1Char(',');
  line += key;
  line += QLatin1Char(',');
  AppendOddsBody(line, r, bodyFrom);
  converter::AddLine(ctx);
}

}  // namespace

QChar OddsStatusCharacter(QStringView dataKind) {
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
  QString& line = ctx.line;
  StartOddsLine(line, record, "O1,", kO1LineLength);
  AppendRawField(line, record, o1::kWinVotes);
  AppendRawField(line, record, o1::kPlaceVotes);
  AppendRawField(line, record, o1::kBracketQuinellaVotes);
  AppendWinSlots(line, record);
  AppendPlaceSlots(line, record);
  AppendBracketQuinellaSlots(line, record);
  converter::AddLine(ctx);
}

void AddQuinellaOddsLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  if (!IsRaceOf(record, "O2", key)) return;
  converter::Accept(ctx);
  QString& line = ctx.line;
  StartOddsLine(line, record, "O2,", kO2LineLength);
  AppendRawField(line, record, layout::o2::kVotes);
  AppendQuinellaSlots(line, record);
  converter::AddLine(ctx);
}

void AddTrioOddsLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  AddTripleOddsLine(ctx, record, key, QStringLiteral("3H"), layout::o5::kBody);
}

void AddTrifectaOddsLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  AddTripleOddsLine(ctx, record, key, QStringLiteral("3T"), layout::o6::kBody);
}

}  // namespace bv
