/*
 * Builds RA, SE and HR day-file lines from fixed-position records. Each public converter calls
 * Convert with its record type, a date and a line builder. Convert filters the record by type and
 * meeting date, sets the found flag through Accept, stores the built line in ctx.line, and then
 * calls AddLine or WriteLine. Every value goes through AppendField, which gives each field a
 * trailing comma.
 */
#include "intake/race_records.h"

#include <vector>

#include "intake/converter_steps.h"
#include "intake/field_readers.h"
#include "intake/record_layouts.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

using converter::AppendField;
namespace head = layout::head;

// Adding hands the line to converter::AddLine, Writing to converter::WriteLine.
enum class Rule { Adding, Writing };

// The field is read as a time of day and formatted by TimeOfDayText.
QString TimeField(const RecordReader& r, layout::Field f) {
  return TimeOfDayText(ReadDateField(r, f.pos, DateLayout::TimeOfDay));
}

// RA line: 37 fields, each followed by a comma.
QString BuildRaceLine(const RecordReader& r) {
  namespace ra = layout::ra;
  // Field order matters beyond this file: RebuildRaceLineWeather in quick_reports.cpp rewrites
  // fields [33] to [35] by index. Adding, removing or moving a field before kWeather shifts what
  // it overwrites.
  QString line;
  AppendField(line, ReadRawField(r, head::kType));
  AppendField(line, ReadTextField(r, head::kVenue));
  AppendField(line, ReadDecimalField(r, head::kRaceNumber));
  AppendField(line, ReadDecimalField(r, head::kMeetingNumber));
  AppendField(line, ReadDecimalField(r, head::kMeetingDay));
  AppendField(line, ReadTextField(r, ra::kName));
  AppendField(line, ReadTextField(r, ra::kSubTitle));
  AppendField(line, ReadTextField(r, ra::kParenthesisName));
  AppendField(line, ReadDecimalField(r, ra::kEdition));
  AppendField(line, ReadTextField(r, ra::kGrade));
  AppendField(line, ReadDecimalField(r, ra::kRaceType));
  AppendField(line, ReadTextField(r, ra::kRaceSymbol));
  AppendField(line, ReadDecimalField(r, ra::kWeightType));
  // The youngest group's condition stands before the four age groups' conditions.
  AppendField(line, ReadDecimalField(r, ra::kConditionYoungest));
  AppendField(line, ReadDecimalField(r, ra::kCondition2yo));
  AppendField(line, ReadDecimalField(r, ra::kCondition3yo));
  AppendField(line, ReadDecimalField(r, ra::kCondition4yo));
  AppendField(line, ReadDecimalField(r, ra::kCondition5yoUp));
  AppendField(line, ReadDecimalField(r, ra::kDistance));
  AppendField(line, ReadDecimalField(r, ra::kTrack));
  AppendField(line, ReadTextField(r, ra::kCourseDivision));
  // One field per prize place, from 1 to kPrizes.count, each taken from that place's repeat of the
  // block.
  for (int place = 1; place <= ra::kPrizes.count; ++place)
    AppendField(line, ReadDecimalField(r, ra::kPrizes.field(place, ra::kPrize)));
  AppendField(line, TimeField(r, ra::kPostTime));
  AppendField(line, TimeField(r, ra::kPostTimeBefore));
  AppendField(line, ReadDecimalField(r, ra::kRegistered));
  AppendField(line, ReadDecimalField(r, ra::kStarters));
  AppendField(line, ReadDecimalField(r, ra::kFinishers));
  // With the 37-field layout, these three are fields [33], [34] and [35].
  AppendField(line, ReadDecimalField(r, ra::kWeather));
  AppendField(line, ReadDecimalField(r, ra::kTurfGoing));
  AppendField(line, ReadDecimalField(r, ra::kDirtGoing));
  AppendField(line, ReadDecimalField(r, ra::kUpdateFlag));
  return line;
}

// SE line: 12 fields, each followed by a comma.
QString BuildRunnerLine(const RecordReader& r) {
  namespace se = layout::se;
  QString line;
  AppendField(line, ReadRawField(r, head::kType));
  // Venue text and race number are joined without padding, so venue "05" with race 3 gives "053"
  // and with race 11 gives "0511"; the width varies.
  AppendField(line, ReadTextField(r, head::kVenue) +
                        QString::number(ReadDecimalField(r, head::kRaceNumber)));
  AppendField(line, ReadDecimalField(r, se::kBracket));
  AppendField(line, ReadDecimalField(r, se::kHorseNumber));
  AppendField(line, ReadTextField(r, se::kHorseName));
  AppendField(line, ReadDecimalField(r, se::kSex));
  AppendField(line, ReadDecimalField(r, se::kAge));
  // The weight is reprinted as a number with the unit added: 480 becomes "480Kg".
  AppendField(line, QString::number(ReadDecimalField(r, se::kBodyWeight)) + QStringLiteral("Kg"));
  // Read as text, so the value is copied as the record holds it rather than parsed.
  AppendField(line, ReadTextField(r, se::kWeightChange));
  AppendField(line, ReadTextField(r, se::kJockey));
  AppendField(line, ReadDecimalField(r, se::kWinPopularity));
  AppendField(line, ReadDecimalField(r, se::kWinOdds));
  return line;
}

// A block of the HR line: the first pairs entries of a payout block of the record, each
// the combination's parts joined by "-" and the payout, copied as they stand (a blank entry
// stays blank at full width).
struct PayoutBlock {
  // The repeated block of the record; block.field(k, f) addresses field f of the k-th entry.
  layout::Block block;
  // How many entries of the block are copied, counted from the first.
  int pairs;
  std::vector<layout::Field> parts;
  layout::Field payout;
};

// Used only to reserve the line's capacity up front.
constexpr int kPayoutLineLength = 298;

// HR line: the race key and the first entries of the win, place, bracket-quinella,
// quinella, wide, trio and trifecta blocks; 298 characters with its final comma.
QString BuildPayoutLine(const RecordReader& r) {
  namespace hr = layout::hr;
  // Table order fixes the line's layout. The seven blocks give 2+4+2+2+4+2+2 = 18 entries, each
  // adding two comma-ended fields, after type and race key.
  static const PayoutBlock blocks[] = {
      {hr::kWin, 2, {hr::kHorse}, hr::kHorsePayout},
      {hr::kPlace, 4, {hr::kHorse}, hr::kHorsePayout},
      {hr::kBracketQuinella, 2, {hr::kBracket1, hr::kBracket2}, hr::kBracketPayout},
      {hr::kQuinella, 2, {hr::kPairHorse1, hr::kPairHorse2}, hr::kPairPayout},
      {hr::kWide, 4, {hr::kPairHorse1, hr::kPairHorse2}, hr::kPairPayout},
      {hr::kTrio, 2, {hr::kTripleHorse1, hr::kTripleHorse2, hr::kTripleHorse3}, hr::kTriplePayout},
      {hr::kTrifecta, 2, {hr::kTripleHorse1, hr::kTripleHorse2, hr::kTripleHorse3},
       hr::kTriplePayout},
  };
  QString line;
  line.reserve(kPayoutLineLength);
  AppendField(line, ReadRawField(r, head::kType));
  AppendField(line, ReadRawField(r, head::kRaceKey));
  for (const PayoutBlock& b : blocks) {
    for (int k = 1; k <= b.pairs; ++k) {
      for (size_t p = 0; p < b.parts.size(); ++p) {
        // Parts a, b and c with payout p appear as a-b-c,p,
        if (p > 0) line += QLatin1Char('-');
        // Bytes are copied untrimmed, so the line's length follows from the layout widths alone,
        // whatever the data holds.
        AppendRawField(line, r, b.block.field(k, b.parts[p]));
      }
      line += QLatin1Char(',');
      AppendRawField(line, r, b.block.field(k, b.payout));
      line += QLatin1Char(',');
    }
  }
  return line;
}

// Accepts a record of the type whose meeting date equals date, builds its line and hands it
// on by the rule.
void Convert(ConverterContext& ctx, const RecordReader& record, const char* type,
             const QString& date, QString (*build)(const RecordReader&), Rule rule) {
  // The type is checked before the date, and Accept runs only when both match. The found flag is
  // therefore set for accepted records only, and before the line is built.
  if (record.type() != QLatin1String(type)) return;
  if (!converter::MeetingDateIs(record, date)) return;
  converter::Accept(ctx);
  // AddLine and WriteLine take the line from the context, so it must be stored first.
  ctx.line = build(record);
  if (rule == Rule::Adding)
    converter::AddLine(ctx);
  else
    converter::WriteLine(ctx);
}

}  // namespace

void AddRaceLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  // vb::Left cuts a race key yyyymmddJJKKHHRR to yyyymmdd; a plain date passes unchanged.
  Convert(ctx, record, "RA", vb::Left(key, 8), BuildRaceLine, Rule::Adding);
}

void WriteRaceLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  // The whole key is compared as the date, unlike AddRaceLine.
  Convert(ctx, record, "RA", key, BuildRaceLine, Rule::Writing);
}

void AddRunnerLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  Convert(ctx, record, "SE", key, BuildRunnerLine, Rule::Adding);
}

void WriteRunnerLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  Convert(ctx, record, "SE", key, BuildRunnerLine, Rule::Writing);
}

void AddPayoutLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  Convert(ctx, record, "HR", vb::Left(key, 8), BuildPayoutLine, Rule::Adding);
}

void WritePayoutLine(ConverterContext& ctx, const RecordReader& record, const QString& key) {
  // Cut to 8 characters like AddPayoutLine, unlike the other Write converters.
  Convert(ctx, record, "HR", vb::Left(key, 8), BuildPayoutLine, Rule::Writing);
}

}  // namespace bv
