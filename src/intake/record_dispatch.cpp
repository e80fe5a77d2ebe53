/*
 * Routes one record to a converter by the kind the caller names. kHr2 sends every record to
 * WritePayoutLine. The composite kinds kRase and kRase2 look the record's type up in their own
 * table and drop types they don't take. Any other kind must equal the record's type; otherwise the
 * caller is told to skip the current file.
 */
#include "intake/record_dispatch.h"

#include "intake/odds_records.h"
#include "intake/race_records.h"
#include "intake/schedule_weather_records.h"

namespace bv {

namespace {

using Converter = void (*)(ConverterContext&, const RecordReader&, const QString&);

struct Route {
  const char* type;
  Converter convert;
};

// The converter of a record type within a composite kind; nullptr when the kind does not
// take the type.
Converter CompositeConverter(const QString& kind, const QString& type) {
  // The composite kinds differ in rule: rase adds RA and SE lines and also takes trio and trifecta
  // odds, while rase2 writes RA and SE lines. Both add HR lines.
  static const Route rase[] = {{"RA", AddRaceLine},     {"SE", AddRunnerLine},
                               {"HR", AddPayoutLine},   {"O5", AddTrioOddsLine},
                               {"O6", AddTrifectaOddsLine}};
  static const Route rase2[] = {{"RA", WriteRaceLine}, {"SE", WriteRunnerLine},
                                {"HR", AddPayoutLine}};
  const auto find = [&type](const auto& routes) -> Converter {
    for (const Route& r : routes)
      if (type == QLatin1String(r.type)) return r.convert;
    return nullptr;
  };
  if (kind == converter_kind::kRase) return find(rase);
  if (kind == converter_kind::kRase2) return find(rase2);
  return nullptr;
}

// These adapters drop the key so that key-less converters fit the Converter signature.
void StoreWeather(ConverterContext& ctx, const RecordReader& r, const QString&) {
  StoreWeatherRecord(ctx, r);
}
void AddSchedule(ConverterContext& ctx, const RecordReader& r, const QString&) {
  AddScheduleLine(ctx, r);
}
void DiscardHorseWeight(ConverterContext& ctx, const RecordReader& r, const QString&) {
  DiscardHorseWeightRecord(ctx, r);
}

// The converter of a single kind (which names its record type); nullptr for a kind that
// has none.
Converter SingleConverter(const QString& kind) {
  // A kind that equals the record's type but is missing here, such as "SE", converts nothing and
  // still returns Continue.
  static const Route single[] = {{"YS", AddSchedule},        {"O1", AddOddsLine},
                                 {"O2", AddQuinellaOddsLine}, {"O5", AddTrioOddsLine},
                                 {"O6", AddTrifectaOddsLine}, {"HR", AddPayoutLine},
                                 {"WH", DiscardHorseWeight},  {"WE", StoreWeather},
                                 {"RA", AddRaceLine}};
  for (const Route& r : single)
    if (kind == QLatin1String(r.type)) return r.convert;
  return nullptr;
}

}  // namespace

DispatchResult DispatchJVRecord(ConverterContext& ctx, const QByteArray& record,
                                const QString& converterKind, const QString& key) {
  const RecordReader reader(record);
  const QString type = reader.type();
  if (converterKind == converter_kind::kHr2) {
    WritePayoutLine(ctx, reader, key);
    return DispatchResult::Continue;
  }
  if (converterKind == converter_kind::kRase || converterKind == converter_kind::kRase2) {
    if (const Converter convert = CompositeConverter(converterKind, type)) convert(ctx, reader, key);
    return DispatchResult::Continue;
  }
  // A "WE" record under kind "WH" returns SkipCurrentFile, which ReadReports answers by calling
  // SkipCurrentFile on the link.
  if (type != converterKind) return DispatchResult::SkipCurrentFile;
  if (const Converter convert = SingleConverter(converterKind)) convert(ctx, reader, key);
  return DispatchResult::Continue;
}

}  // namespace bv
