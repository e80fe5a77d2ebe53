// The spread of the principal over the account rows, the settlement of the rows against
// the race's results, and the principal box's validation.
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>

#include "planners/planner_model.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

// A number as the principal box and the settings hold it: blanks around, an optional
// sign, digits with optional digit-group commas, an optional fraction and exponent.
std::optional<double> NumericValue(const QString& text) {
  // The first branch needs a leading digit and allows commas anywhere after it, so "1,0,0" passes
  // and reads as 100. The second branch takes a bare fraction such as ".5". A value that overflows
  // to infinity is refused after parsing.
  static const QRegularExpression pattern(
      QStringLiteral("^\\s*[+-]?(?=[\\d.])\\d[\\d,]*(\\.\\d*)?([eE][+-]?\\d+)?\\s*$|"
                     "^\\s*[+-]?\\.\\d+([eE][+-]?\\d+)?\\s*$"));
  if (!pattern.match(text).hasMatch()) return std::nullopt;
  QString plain = text.trimmed();
  plain.remove(QLatin1Char(','));
  bool ok = false;
  const double v = plain.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

struct ResultEntry {
  qint16 code = 0;
  qint32 payout = 0;
};

qint32 PayoutValue(const QString& text) {
  const std::optional<double> v = NumericValue(text);
  // Negative, non-numeric or over-qint32 text counts as 0, so a hit on such a result settles with
  // payout 0.
  if (!v || *v < 0 || *v > std::numeric_limits<qint32>::max()) return 0;
  return static_cast<qint32>(vb::CLng(*v));
}

// The result labels of one kind: a number form per kind, anything else is no result.
ResultEntry ReadWin(const QString& number, const QString& payout) {
  QString t = vb::Trim(number);
  if (t.isEmpty()) return {};
  const int mark = vb::InStr(t, QStringLiteral("番"));
  // InStr is 1-based, so Left(t, mark - 1) keeps the text before the mark: "7番" becomes "7". More
  // than three digits, a value above 255, or anything else gives code 0, which settlement never
  // matches.
  if (mark > 0) t = vb::Trim(vb::Left(t, mark - 1));
  static const QRegularExpression digits(QStringLiteral("^\\d{1,3}$"));
  if (!digits.match(t).hasMatch() || t.toInt() > 255) return {};
  return {static_cast<qint16>(t.toInt()), PayoutValue(vb::Trim(payout))};
}

ResultEntry ReadPair(const QString& pair, const QString& payout, int width, int scale) {
  const QString t = vb::Trim(pair);
  if (t.isEmpty()) return {};
  static const QRegularExpression one(QStringLiteral("^\\d-\\d$"));
  static const QRegularExpression two(QStringLiteral("^\\d\\d-\\d\\d$"));
  if (!(width == 1 ? one : two).match(t).hasMatch()) return {};
  // Mid is 1-based. For width 2, "03-07" gives 3 and 7, and scale 100 makes code 307, the same
  // form ComputeAccountStakes builds as Number1 * 100 + Number2. Width 1 with "3-5" and scale 10
  // gives 35.
  const int a = vb::Mid(t, 1, width).toInt();
  const int b = vb::Mid(t, width + 2, width).toInt();
  return {static_cast<qint16>(a * scale + b), PayoutValue(vb::Trim(payout))};
}

}  // namespace

void PlannerModel::ComputeAccountStakes() {
  PlannerAccount& account = Accounts[0];
  const int n = account.RowCount;

  // Race results by kind (1 win, 2 bracket quinella, 3 quinella), two entries each.
  std::array<std::array<ResultEntry, 2>, 4> results{};
  const PlannerRaceResults labels = ReadResults(*sources_);
  for (size_t h = 0; h < 2; ++h) {
    results[1][h] = ReadWin(labels.Tan[h], labels.TanH[h]);
    if (!config_->readsAllResultKinds) continue;
    results[2][h] = ReadPair(labels.Waku[h], labels.WakuH[h], 1, 10);
    results[3][h] = ReadPair(labels.Uma[h], labels.UmaH[h], 2, 100);
  }

  // m ends as the lowest odds among the rows. Left at 9999, it makes the principal invalid below.
  // sum collects 1 / expected odds for the composite percent.
  float m = 9999.0f;
  float sum = 0.0f;
  for (int i = 0; i < n; ++i) {
    const AccountRow& row = account.Rows[static_cast<size_t>(i)];
    if (m > row.Odds) m = row.Odds;
    const float expected = ExpectedOdds(row.Odds, config_->factor);
    if (expected != 0.0f) sum = vb::CSng(static_cast<double>(sum) + 1.0 / expected);
  }

  const QString text = vb::Trim(Display.T_Tousi);
  const std::optional<double> value = text.isEmpty() ? std::nullopt : NumericValue(text);
  const bool valid = value && m != 9999.0f &&
                     vb::RoundHalfEven(*value) >= std::numeric_limits<qint32>::min() &&
                     vb::RoundHalfEven(*value) <= std::numeric_limits<qint32>::max();
  const qint32 principal = valid ? static_cast<qint32>(vb::CLng(*value)) : 0;
  account.Principal = principal;
  qint64 total = 0;

  if (valid) {
    const double md = m;
    int weights = 0;
    for (int i = 0; i < n; ++i)
      weights += static_cast<int>(vb::Fix(md / account.Rows[static_cast<size_t>(i)].Odds * 100.0));
    for (int i = 0; i < n; ++i) {
      AccountRow& row = account.Rows[static_cast<size_t>(i)];
      const double w = vb::Fix(md / row.Odds * 100.0 + 0.9999);
      const double share = vb::Fix(w / weights * 100.0 * 10.0 + 0.9999);
      qint32 stake =
          static_cast<qint32>(vb::Fix(share / 1000.0 * principal / 100.0 + 0.9999)) * 100;
      if (stake < 100) stake = 100;
      row.Stake = stake;
      total += stake;

      // Without this flag, a row that matches no result keeps its FinalOdds and Payout from the
      // previous computation.
      if (config_->settlementClearsFirst) {
        row.FinalOdds = 0.0f;
        row.Payout = 0;
      }
      if (row.Kind < 1 || row.Kind > 3) continue;
      const int code = row.Kind == 1   ? row.Number1
                       : row.Kind == 2 ? row.Number1 * 10 + row.Number2
                                       : row.Number1 * 100 + row.Number2;
      for (const ResultEntry& r : results[row.Kind]) {
        // Both entries of the kind are checked with no break, so when both match, the second one's
        // payout stands.
        if (r.code < 1 || r.code != code) continue;
        row.FinalOdds = vb::CSng(r.payout / 100.0);
        row.Payout = static_cast<qint64>(stake) * r.payout / 100;
      }
    }
    for (int i = 0; i < n; ++i) {
      AccountRow& row = account.Rows[static_cast<size_t>(i)];
      const double percent = static_cast<double>(row.ExpectedOdds) * row.Stake / total * 100.0;
      row.ReturnPercent = vb::CSng(vb::Val(vb::Format(percent, QStringLiteral("0.0"))));
    }
  }
  // Worked from the odds alone, so it is set even when the principal is invalid.
  account.CompositePercent = sum > 0.0f ? vb::CSng(1.0 / sum * 100.0) : 0.0f;
  account.TotalStake = static_cast<qint32>(qMin<qint64>(total, std::numeric_limits<qint32>::max()));
}

bool PlannerModel::ValidatePrincipal() {
  bool focusBack = false;
  // An empty box counts as 1000. Non-numeric text is reset to 1000 and is the only case that
  // returns true. An amount over 10,000,000 is reset without asking for focus back. The box text
  // is saved before stakes are recomputed and shown.
  if (vb::Trim(Display.T_Tousi).isEmpty()) Display.T_Tousi = QStringLiteral("1000");
  const std::optional<double> value = NumericValue(vb::Trim(Display.T_Tousi));
  if (!value) {
    messages::show(QStringLiteral("数値のみ入力可能です。"), MsgButtons::Ok, MsgIcon::Exclamation);
    Display.T_Tousi = QStringLiteral("1000");
    focusBack = true;
  } else if (*value > 10000000.0) {
    messages::show(QStringLiteral("金額が大きすぎます。"), MsgButtons::Ok, MsgIcon::Exclamation);
    Display.T_Tousi = QStringLiteral("1000");
  }
  settings::store().set(QStringLiteral("BV2"), QStringLiteral("Work"), QStringLiteral("T_Toushi"),
                        Display.T_Tousi);
  ComputeAccountStakes();
  ShowAccountRows();
  return focusBack;
}

}  // namespace bv
