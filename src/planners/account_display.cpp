// The account's 18 lines in number order or odds order, and its totals.
#include "planners/planner_model.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

// Any kind other than 1 to 3 gives an empty text, including the 9 that ShowAccountRows puts in
// place of kind 0.
QString KindLetter(quint8 kind) {
  switch (kind) {
    case 1: return QStringLiteral("単");
    case 2: return QStringLiteral("枠");
    case 3: return QStringLiteral("馬");
    default: return QString();
  }
}

// Kinds other than 1 to 3 are shown in white.
unsigned KindColour(quint8 kind) {
  switch (kind) {
    case 1: return kWinColour;
    case 2: return kBracketColour;
    case 3: return kQuinellaColour;
    default: return colour::kWhite;
  }
}

// Order 0 sorts by the kind digit, then the two numbers, e.g. kind 3 with numbers 2 and 5 gives
// "30205". Order 1 puts the odds times ten, as six digits, between kind and numbers. A
// negative-odds row gets a key starting with 9, which sorts after kinds 1 to 3.
QString SortKey(const AccountRow& row, int order) {
  const QString numbers = vb::Format(static_cast<int>(row.Number1), QStringLiteral("00")) +
                          vb::Format(static_cast<int>(row.Number2), QStringLiteral("00"));
  const QString kind = vb::Format(static_cast<int>(row.Kind), QStringLiteral("0"));
  if (order == 0) return row.Odds < 0.0f ? QStringLiteral("90000") : kind + numbers;
  const QString key =
      kind + vb::Format(vb::CSng(static_cast<double>(row.Odds) * 10.0), QStringLiteral("000000")) +
      numbers;
  return key.contains(QLatin1Char('-')) ? QStringLiteral("900000000000") : key;
}

}  // namespace

void PlannerModel::ShowAccountRows() {
  const PlannerAccount& account = Accounts[0];
  // Works on a copy, so the stored rows keep their order. RowTag keeps each row's stored index
  // through the sort, and that index is shown as KaimeTag.
  std::array<AccountRow, 18> rows = account.Rows;
  for (int n = 0; n < 18; ++n) {
    rows[static_cast<size_t>(n)].RowTag = static_cast<qint16>(n);
    // Kind 0 becomes 9 so that its sort key leads with 9, after kinds 1 to 3.
    if (rows[static_cast<size_t>(n)].Kind == 0) rows[static_cast<size_t>(n)].Kind = 9;
  }
  const int order = Display.Option4 == 0 ? 0 : 1;
  std::array<QString, 18> keys;
  for (size_t n = 0; n < 18; ++n) keys[n] = SortKey(rows[n], order);
  // Swapping both arrays together keeps each key with its row. The comparison is ordinal, so digit
  // strings of equal length order numerically.
  for (size_t i = 0; i < 17; ++i)
    for (size_t j = i + 1; j < 18; ++j)
      if (QString::compare(keys[i], keys[j], Qt::CaseSensitive) > 0) {
        std::swap(keys[i], keys[j]);
        std::swap(rows[i], rows[j]);
      }

  qint64 hits = 0;
  for (size_t p = 0; p < 18; ++p) {
    const AccountRow& row = rows[p];
    AccountLine& line = Display.Lines[p];
    // A row without positive odds leaves its display line wholly blank.
    if (row.Odds <= 0.0f) {
      line = AccountLine();
      continue;
    }
    line.Kbn = KindLetter(row.Kind);
    line.KaimeColor = KindColour(row.Kind);
    // With formatsWinCombination, the combination text is read as a number and shown with at least
    // two digits, e.g. "3" becomes "03".
    line.Kaime = config_->formatsWinCombination
                     ? vb::Format(static_cast<long long>(vb::Val(row.Combination)), QStringLiteral("00"))
                     : row.Combination;
    line.KaimeDraggable = true;
    line.KaimeTag = QString::number(row.RowTag);
    line.Odds1 = vb::Format(row.Odds, QStringLiteral("0.0"));
    line.Odds2 = vb::Format(row.ExpectedOdds, QStringLiteral("0.0"));
    line.Tousi = QString::number(row.Stake);
    line.KRitu = vb::Format(row.ReturnPercent, QStringLiteral("0.0"));
    // Only rows with final odds count as hits, and their payouts are summed into hits for the
    // totals.
    if (row.FinalOdds > 0.0f) {
      line.Odds3 = vb::Format(row.FinalOdds, QStringLiteral("0.0"));
      line.KGaku = QString::number(row.Payout);
      line.TekicyuColor = kHitColour;
      hits += row.Payout;
    } else {
      line.Odds3.clear();
      line.KGaku.clear();
      line.TekicyuColor = colour::kWhite;
    }
  }

  Display.L_TousiT = QString::number(account.TotalStake);
  // A zero composite percent shows as blank rather than 0.0.
  Display.L_KRituT = account.CompositePercent == 0.0f
                         ? QString()
                         : vb::Format(account.CompositePercent, QStringLiteral("0.0"));
  const bool staked = account.TotalStake > 0;
  // The hit total shows whenever there is a hit; with nothing staked, it shows only if
  // hitTotalsNeedStake is off. The return rate needs a positive stake to divide by: 1500 hit on
  // 1000 staked gives 150.0.
  Display.L_KGakuT = hits != 0 && (staked || !config_->hitTotalsNeedStake) ? QString::number(hits)
                                                                           : QString();
  Display.L_KRituT2 =
      hits != 0 && staked
          ? vb::Format(static_cast<double>(hits) / account.TotalStake * 100.0, QStringLiteral("0.0"))
          : QString();
  // Listeners are told once, after all 18 lines and the totals are set.
  notifyDisplay();
}

}  // namespace bv
