#include "views/view_services.h"

namespace bv {

void SetupOddsDisplay() {}
void LoadOddsDisplayTables() {}
void ResetTrioWindow() {}
void ParseRaceCardEntry(const QString&) {}
void ShowPayouts(const QString&) {}
void FillRaceCard(const QString&) {}

std::array<QString, 501>& OddsTimes() {
  static std::array<QString, 501> times;
  return times;
}

qint32& TrioPendingRow() {
  static qint32 row = 2;
  return row;
}

void ClearRaceCardTable() {}

TrioOddsTables& trioOddsTables() {
  static TrioOddsTables tables;
  return tables;
}

void ClearTrioPendingBets() {}

QString GetWeatherName(const QString& code) {
  static const char* const kNames[] = {"未設定", "晴", "曇", "雨", "小雨", "雪", "小雪"};
  if (code.size() != 1 || code[0] < QLatin1Char('0') || code[0] > QLatin1Char('6')) return {};
  return QString::fromUtf8(kNames[code[0].unicode() - '0']);
}

QString GetGoingName(const QString& code) {
  static const char* const kNames[] = {"未設定", "良", "稍重", "重", "不良"};
  if (code.size() != 1 || code[0] < QLatin1Char('0') || code[0] > QLatin1Char('4')) return {};
  return QString::fromUtf8(kNames[code[0].unicode() - '0']);
}

}  // namespace bv
