/*
 * Turns the kind code of a trio bet into its display name.
 */
#include "views/trio_bet_lists.h"

namespace bv {

QString GetTrioKindName(const QString& kind) {
  if (kind == QLatin1String("1")) return QStringLiteral("３連複");
  if (kind == QLatin1String("0")) return QStringLiteral("３連単");
  return QString();
}

}  // namespace bv
