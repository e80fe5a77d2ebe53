/*
 * Keeps the one shared result panel and the single listener that resultPanelChanged calls after
 * each change; setting a new listener replaces the old.
 */
#include "racedata/result_panel.h"

namespace bv {

namespace {
std::function<void()>& listener() {
  static std::function<void()> l;
  return l;
}
}  // namespace

// Empties every text but leaves `shown` as it was.
void ResultPanel::clear() {
  for (auto* a : {&L_Tan, &L_TanH, &L_Waku, &L_WakuH, &L_Uma, &L_UmaH, &L_3RenH, &L_3RenHH,
                  &L_3RenT, &L_3RenTH})
    a->fill(QString());
  for (auto* a : {&L_Fuku, &L_FukuH, &L_Wide, &L_WideH}) a->fill(QString());
}

ResultPanel& resultPanel() {
  static ResultPanel p;
  return p;
}

void setResultPanelListener(std::function<void()> l) { listener() = std::move(l); }

void resultPanelChanged() {
  if (listener()) listener()();
}

}  // namespace bv
