/*
 * Turns three record types into their outputs: a schedule record gives a comma-ended calendar line
 * that is written once per distinct line and remembered in ctx.scheduleLines, a weather record
 * overwrites its venue's three codes in ctx.weather, and a horse-weight record is taken and
 * dropped. Every field is read from the record reader through the layout constants.
 */
#include "intake/schedule_weather_records.h"

#include "intake/converter_steps.h"
#include "intake/field_readers.h"
#include "intake/record_layouts.h"

namespace bv {

void AddScheduleLine(ConverterContext& ctx, const RecordReader& record) {
  namespace head = layout::head;
  const QString date = converter::MeetingDate(record);
  if (date.isEmpty()) return;
  QString line;
  converter::AppendField(line, date);
  converter::AppendField(line, ReadTextField(record, head::kVenue));
  converter::AppendField(line, ReadDecimalField(record, head::kMeetingNumber));
  converter::AppendField(line, ReadDecimalField(record, head::kMeetingDay));
  ctx.line = line;
  // ctx.line is set before the duplicate check, so it holds the line even when the line repeats
  // one already kept and nothing is written.
  if (ctx.scheduleLines.contains(line)) return;
  if (ctx.output) ctx.output->writeLine(line, false);
  if (ctx.scheduleLines.size() < ConverterContext::kScheduleLinesMax) ctx.scheduleLines.append(line);
}

void StoreWeatherRecord(ConverterContext& ctx, const RecordReader& record) {
  namespace we = layout::we;
  const int venue = ReadDecimalField(record, layout::head::kVenue);
  if (venue < 0 || venue >= WeatherTable::kVenues || !ctx.weather) return;
  // The code in force, or the code before the change when the record announces none.
  const auto code = [&record](layout::Field now, layout::Field before) {
    const QString c = ReadRawField(record, now);
    // For example, a weather code "0" with "2" before the change stores "2"; any other code is
    // stored as read.
    return c == QLatin1String("0") ? ReadRawField(record, before) : c;
  };
  ctx.weather->setCode(venue, WeatherTable::Weather, code(we::kWeather, we::kWeatherBefore));
  ctx.weather->setCode(venue, WeatherTable::TurfGoing, code(we::kTurfGoing, we::kTurfGoingBefore));
  ctx.weather->setCode(venue, WeatherTable::DirtGoing, code(we::kDirtGoing, we::kDirtGoingBefore));
}

void DiscardHorseWeightRecord(ConverterContext&, const RecordReader&) {}

}  // namespace bv
