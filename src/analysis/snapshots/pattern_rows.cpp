#include "analysis/snapshots/pattern_rows.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace bv {

namespace {

std::optional<float> optionalFloat(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  bool ok = false;
  const float f = v.toFloat(&ok);
  return ok ? std::optional<float>(f) : std::nullopt;
}

PatternSide readSide(const QSqlRecord& r, const QString& table) {
  auto field = [&](const char* name) { return r.value(table + QLatin1Char('.') + QLatin1String(name)); };
  PatternSide s;
  s.Exists = !field("ptn").isNull();
  s.Mo = field("mo").toString();
  s.No = field("no").toString();
  s.Wninki = field("wninki").toString();
  s.Sritu = optionalFloat(field("SRITU"));
  s.Sritukei = field("sritukei").toFloat();
  const QVariant k = field("KODDS");
  if (!k.isNull()) s.Kodds = k.toDouble();
  return s;
}

}  // namespace

std::optional<PatternRows> ReadPatternRows(QSqlDatabase db) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("Select * From WKQ_PtnBunseki1 Order by WakurenNinki")))
    return std::nullopt;
  PatternRows rows;
  while (q.next()) {
    const QSqlRecord r = q.record();
    PatternRow row;
    row.WakuRen = r.value(QStringLiteral("WakuRen")).toString();
    row.Wakuninki = static_cast<qint16>(r.value(QStringLiteral("Wakuninki")).toInt());
    row.Odds = r.value(QStringLiteral("Odds")).toFloat();
    row.P = readSide(r, QStringLiteral("p-dbase"));
    row.B = readSide(r, QStringLiteral("b-dbase"));
    rows.push_back(std::move(row));
  }
  return rows;
}

int PairIndexOf(const QString& pairDigits) {
  static constexpr int kRowBase[8] = {-1, 6, 12, 17, 21, 24, 26, 27};
  const QString t = pairDigits.trimmed();
  if (t.size() != 2) return -1;
  const int a = t[0].digitValue(), b = t[1].digitValue();
  if (a < 1 || a > 8 || b < a || b > 8) return -1;
  return kRowBase[a - 1] + b;
}

QString BracketHeading(int bracket) {
  return QString(QChar(0xFF10 + bracket)) + QStringLiteral("枠");
}

int BracketOfHeading(const QString& heading) {
  const QString t = heading.trimmed();
  if (t.isEmpty()) return 0;
  int d = t[0].unicode();
  if (d >= 0xFF10 && d <= 0xFF19) d -= 0xFF10;
  else if (d >= '0' && d <= '9') d -= '0';
  else return 0;
  return d >= 1 && d <= 8 ? d : 0;
}

}  // namespace bv
