/*
 * Reads the rows of the stored query WKQ_PtnBunseki1 into PatternRow values, one per bracket pair
 * in WakurenNinki order. It keeps them per connection name in a static HeldReads, so repeated
 * reads while a HeldPatternRows lives hand back the same rows. Field positions are looked up once
 * from the query's record, and a field the query lacks reads as an invalid value instead of
 * failing. The file also maps a two-digit pair text to its index and a bracket number to and from
 * its heading.
 */
#include "analysis/snapshots/pattern_rows.h"

#include <QSqlRecord>
#include <QVariant>

#include "analysis/snapshots/work_tables.h"

namespace bv {

namespace {

// The rows kept by connection while a HeldPatternRows lives.
HeldReads<QString, PatternRows>& heldRows() {
  static HeldReads<QString, PatternRows> reads;
  return reads;
}

// A Null value, or one that does not convert to a float, gives none, so a missing SRITU stays
// distinct from a stored 0.
std::optional<float> optionalFloat(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  bool ok = false;
  const float f = v.toFloat(&ok);
  return ok ? std::optional<float>(f) : std::nullopt;
}

// The positions of one side's fields ("<table>.<field>") in the query's records.
struct SideColumns {
  int ptn, mo, no, wninki, sritu, sritukei, kodds;
};

// QSqlRecord::indexOf gives -1 for a name the record lacks, and at() then reads that field as an
// invalid QVariant.
SideColumns sideColumns(const QSqlRecord& r, const QString& table) {
  auto find = [&](const char* name) { return r.indexOf(table + QLatin1Char('.') + QLatin1String(name)); };
  return {find("ptn"), find("mo"), find("no"), find("wninki"), find("SRITU"), find("sritukei"), find("KODDS")};
}

// The current row's value at a field position; nothing for a field the query lacks.
QVariant at(const WorkQuery& q, int column) { return column >= 0 ? q.value(column) : QVariant(); }

// Exists follows ptn alone: a side whose ptn is Null or absent from the query counts as missing,
// its texts read as empty and its Sritukei as 0.
PatternSide readSide(const WorkQuery& q, const SideColumns& c) {
  PatternSide s;
  s.Exists = !at(q, c.ptn).isNull();
  s.Mo = at(q, c.mo).toString();
  s.No = at(q, c.no).toString();
  s.Wninki = at(q, c.wninki).toString();
  s.Sritu = optionalFloat(at(q, c.sritu));
  s.Sritukei = at(q, c.sritukei).toFloat();
  const QVariant k = at(q, c.kodds);
  if (!k.isNull()) s.Kodds = k.toDouble();
  return s;
}

}  // namespace

HeldPatternRows::HeldPatternRows() : hold_(heldRows()) {}

namespace {

// Raises AnalysisDatabaseError when the query fails.
PatternRows readPatternRows(QSqlDatabase& db) {
  WorkQuery q = SelectWork(db, QStringLiteral("Select * From WKQ_PtnBunseki1 Order by WakurenNinki"));
  // Every row of the query has the same fields: their positions are looked up once.
  const QSqlRecord fields = q.record();
  const int wakuRen = fields.indexOf(QStringLiteral("WakuRen"));
  const int wakuninki = fields.indexOf(QStringLiteral("Wakuninki"));
  const int odds = fields.indexOf(QStringLiteral("Odds"));
  const SideColumns p = sideColumns(fields, QStringLiteral("p-dbase"));
  const SideColumns b = sideColumns(fields, QStringLiteral("b-dbase"));
  PatternRows rows;
  while (q.next()) {
    PatternRow row;
    row.WakuRen = at(q, wakuRen).toString();
    row.Wakuninki = static_cast<qint16>(at(q, wakuninki).toInt());
    row.Odds = at(q, odds).toFloat();
    row.P = readSide(q, p);
    row.B = readSide(q, b);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

std::optional<PatternRows> ReadPatternRows(QSqlDatabase db) {
  try {
    // A failing query raises AnalysisDatabaseError inside readPatternRows; it is caught here, so
    // callers see an empty result and never the exception.
    return heldRows().get(db.connectionName(), [&db] { return readPatternRows(db); });
  } catch (const AnalysisDatabaseError&) {
    return std::nullopt;
  }
}

int PairIndexOf(const QString& pairDigits) {
  // The index of pair a-b is kRowBase[a - 1] + b, counting the pairs row by row: "12" gives -1 + 2
  // = 1, "22" gives 6 + 2 = 8, and "88" gives 27 + 8 = 35.
  static constexpr int kRowBase[8] = {-1, 6, 12, 17, 21, 24, 26, 27};
  const QString t = pairDigits.trimmed();
  if (t.size() != 2) return -1;
  const int a = t[0].digitValue(), b = t[1].digitValue();
  // digitValue gives -1 for a non-digit, which this range rejects; a reversed pair such as "21" is
  // rejected too.
  if (a < 1 || a > 8 || b < a || b > 8) return -1;
  return kRowBase[a - 1] + b;
}

QString BracketHeading(int bracket) {
  return QString(QChar(0xFF10 + bracket)) + QStringLiteral("枠");
}

int BracketOfHeading(const QString& heading) {
  const QString t = heading.trimmed();
  if (t.isEmpty()) return 0;
  // Only the first character counts: "３枠" and "3" both give 3, while "０枠" and "9" give 0.
  int d = t[0].unicode();
  if (d >= 0xFF10 && d <= 0xFF19) d -= 0xFF10;
  else if (d >= '0' && d <= '9') d -= '0';
  else return 0;
  return d >= 1 && d <= 8 ? d : 0;
}

}  // namespace bv
