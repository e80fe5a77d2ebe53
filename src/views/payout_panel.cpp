/*
 * Writes a race's payout line into the result panel. The line's fields are read as pairs of a
 * winning number or combination and its payout. Seven groups of fixed size take 18 pairs in a
 * fixed order through one shared index. A pair whose combination field shows no entry leaves the
 * panel's labels untouched.
 */
#include "views/payout_panel.h"

#include "platform/vb_strings.h"
#include "views/race_card.h"

namespace bv {

namespace {

enum class Form { Number, Bracket, Pair, Triple };

// "0" means no entry in every form. Otherwise the blank or all-zero layout of that form's field is
// used, for example "00-00" for a pair.
bool noEntry(const QString& f, Form form) {
  if (f == QLatin1String("0")) return true;
  switch (form) {
    case Form::Number: return f == QLatin1String("  ") || f == QLatin1String("00");
    case Form::Bracket: return f == QLatin1String(" - ") || f == QLatin1String("0-0");
    case Form::Pair: return f == QLatin1String("  -  ") || f == QLatin1String("00-00");
    case Form::Triple: return f == QLatin1String("  -  -  ") || f == QLatin1String("00-00-00");
  }
  return true;
}

// For example, "000001230" gives "1,230".
QString payoutText(const QString& f) { return vb::Format(vb::Val(f), QStringLiteral("#,##0")); }

QString horseNumberText(const QString& f) {
  return vb::Format(vb::Val(f), QStringLiteral("0")) + QStringLiteral("番");
}

// The places of a payout line's payout field and of a horse number in a combination.
constexpr int kPayoutDigits = 9;
constexpr int kHorseDigits = 2;

}  // namespace

void ShowPayouts(ResultPanel& panel, const QString& hrLine) {
  const QStringList g = RaceLineFields(hrLine, 101);
  int i = 0;  // index of the pair's first field
  // The index advances by two even for skipped pairs, so each group always reads its own
  // positions. The limit of 101 fields makes sure g[i + 1] exists for all 36 fields read.
  const auto take = [&](auto& numbers, auto& payouts, int count, Form form) {
    for (int k = 0; k < count; ++k, i += 2) {
      const QString& f = g[i];
      if (noEntry(f, form)) continue;
      numbers[k] = form == Form::Number ? horseNumberText(f) : f;
      payouts[k] = payoutText(g[i + 1]);
    }
  };
  // The calls must keep this order, because each group starts where the previous one stopped.
  take(panel.L_Tan, panel.L_TanH, 2, Form::Number);
  take(panel.L_Fuku, panel.L_FukuH, 4, Form::Number);
  take(panel.L_Waku, panel.L_WakuH, 2, Form::Bracket);
  take(panel.L_Uma, panel.L_UmaH, 2, Form::Pair);
  take(panel.L_Wide, panel.L_WideH, 4, Form::Pair);
  take(panel.L_3RenH, panel.L_3RenHH, 2, Form::Triple);
  take(panel.L_3RenT, panel.L_3RenTH, 2, Form::Triple);
  // The panel is marked shown even when every pair was empty.
  panel.shown = true;
}

// Four candidate winning texts are measured. The strict comparison keeps the earliest one on ties,
// and the payout text has a single candidate.
WidestPayoutTexts WidestPayouts(const TextWidth& widthOf) {
  const WidestDigits digit(widthOf);
  const QString horse = digit.digits(kHorseDigits);
  const QString dash = QStringLiteral("-");
  const QString winning[] = {horseNumberText(digit.number(kHorseDigits)), digit.digits(1) + dash + digit.digits(1),
                             horse + dash + horse, horse + dash + horse + dash + horse};
  WidestPayoutTexts widest{winning[0], payoutText(digit.number(kPayoutDigits))};
  for (const QString& text : winning)
    if (widthOf(text) > widthOf(widest.winning)) widest.winning = text;
  return widest;
}

}  // namespace bv
