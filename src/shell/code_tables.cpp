/*
 * Turns venue codes into venue names through a fixed ten-entry table, using the first exact match.
 */
#include "shell/code_tables.h"

#include <array>
#include <utility>

namespace bv {

QString GetVenueNameByCode(const QString& venueCode) {
  static const std::array<std::pair<const char*, const char*>, 10> kVenues{{
      {"01", "札幌"}, {"02", "函館"}, {"03", "福島"}, {"04", "新潟"}, {"05", "東京"},
      {"06", "中山"}, {"07", "中京"}, {"08", "京都"}, {"09", "阪神"}, {"10", "小倉"},
  }};
  const QString code = venueCode.toUpper();
  for (const auto& [c, name] : kVenues) {
    if (code == QLatin1String(c)) return QString::fromUtf8(name);
  }
  // Codes such as "5", " 05" or "11" match no entry and fall through to this filler.
  return QStringLiteral("　　");
}

}  // namespace bv
