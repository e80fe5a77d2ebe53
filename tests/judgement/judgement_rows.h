#pragma once
// A small analysis database for the bet-judgement list: a plain table WKQ_KaimeBunseki3 with
// the fields the list reads, filled with fixture rows.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <vector>

namespace bv::test {

// One fixture row: a usable pair of class 0 with every field set; tests change what they
// look at.
struct JudgementRow {
  QString WakuRen = QStringLiteral("12");
  QVariant Wakuninki = 1;
  QVariant WakuRenNinkiDSP = QStringLiteral("21");
  QVariant Jun1 = 1, Jun2 = 2, MarkJun1 = 1, MarkJun2 = 2;
  QVariant Odds = 5.0, Mark1 = QStringLiteral("●"), Mark2 = QStringLiteral("○");
  QVariant Kesi = 0, GRPH = 1, pkairi = 50.0, BKairi = 50.0, NOH = 1;
  QVariant THSISU2 = 120.5, TKRITU = 80.0, THSISU = 90.0, KOdds = 4.5, SRITU = 10.0;
  QVariant THSISU2KBN = 0;
};

JudgementRow Pair(const QString& wakuRen);

// Opens an in-memory database on the connection with an empty WKQ_KaimeBunseki3.
QSqlDatabase OpenJudgementDatabase(const QString& connection);
void InsertJudgementRows(QSqlDatabase& db, const std::vector<JudgementRow>& rows);
void CloseJudgementDatabase(const QString& connection);

}  // namespace bv::test
