#pragma once
// The stand-in's account in a file of its program folder, so that a restarted service goes
// on with its balance, its receipt numbers and its accepted votes. The file is JSON:
//   {"balance": 99000, "nextReceipt": 2, "receiptDay": "2026-05-10", "deposits": [5000],
//    "votes": [{"receipt": 1, "field": "01=10005B10380001000000000000A", "amount": 1000}]}
// It is replaced whole (written beside and renamed) after each change. A file written
// before the receipts' day was kept has no "receiptDay" and may hold a next receipt and
// votes' receipts past 9999: it reads, its next receipt brought within 1 .. 9999.
#include <QString>

#include "betting_standin/betting_standin.h"

namespace bv::standin {

// The file's name in the program folder.
inline const QString kLedgerFileName = QStringLiteral("betting-standin-account.json");

enum class LedgerFileState {
  Missing,     // no file: a new account
  Read,        // the ledger
  Unreadable,  // a file that cannot be read or does not hold a sound account: problem says why
};

struct LedgerFileRead {
  LedgerFileState state = LedgerFileState::Missing;
  Ledger ledger;
  QString problem;
};

LedgerFileRead ReadLedgerFile(const QString& path);
// False with the reason in *problem when the file could not be replaced (it then holds
// what it held).
bool WriteLedgerFile(const QString& path, const Ledger& ledger, QString* problem);

// Takes up the account of the file (a new account when there is none) and keeps every change
// in it from now on; a change that cannot be written is refused (BettingStandin::setKeeper).
// False, with the reason in *problem, when the file is there but unreadable: then the
// service is left as it was and the file untouched, so that no money is reset unseen.
bool KeepLedgerIn(BettingStandin& service, const QString& path, QString* problem);

}  // namespace bv::standin
