#pragma once
// The deposit: moves money from the user's bank into the betting account through the
// service's deposit site, and records every attempt as one line of the day file of the
// newest date of the date list ("NK," + amount when accepted; "NG0", "NGH", "NGM", "NG1",
// "NG2", "NG3" at the step that failed; nothing for a failed vote menu). Two ways in: the
// deposit dialog of IPAT_D (IPAT_HP, its buttons) and the automatic runner
// (IPAT_NyuKin with its capital amount, quietly while RP7100.Check4 is ticked).
#include <QString>
#include <QUrl>
#include <optional>

namespace bv {

// What the user is told of a deposit that may have been made.
inline const QString kMayHaveDepositedText =
    QStringLiteral("入金が受け付けられている可能性があります。IPATホームページの入出金履歴で残高をご確認ください。");

// The deposit site's path segment for this run (CUlsURL): empty at start, found once.
QString& CUlsURL();
constexpr const char* kDefaultDepositPath = "jraaccount2033";

// CUlsURL, filled first when it is empty: the path segment after the deposit host in the
// page's first link to "https://<deposit host>/", taken only when it is letters, digits,
// "_", "-" and "." (not "." or ".."); else "jraaccount2033".
QString GetDepositSitePath(const QString& page, const QUrl& depositHost);

// The amount as plain ASCII digits without leading zeros when the text is such digits
// worth at least 1 yen; nothing otherwise ("", "0", "00", "5000&x", "５０００").
std::optional<QString> DepositAmount(const QString& text);

// Lines of the date's day file that contain "NK," (deposits made).
int CountDepositLines(const QString& dateKey);
// The dialog's status line for that count.
QString DepositCountText(int count);

// The deposit dialog: refused ("本日は開催日ではありません。") unless the newest date of the
// date list is the computer's date; without the login data or the second PIN (IPAT5) it
// says which are missing and the deposit button stays disabled.
void IPAT_HP();
// The dialog's buttons 0 (deposit, after its question; an amount that is not at least 1 yen
// in digits is refused with a message) and 1 (close). Button 2 (the home page) is the
// window's own.
void NSet_Click(int index);
// Deposits the amount of the dialog's box KT. Without the login data nothing is sent and
// no line is written: the user (or, quietly, the runner's status) is told what is missing.
// The execution (the step that moves the money) is recorded in the purchase journal before
// it is sent, and not sent when that record cannot be made (the user is told why); its
// outcome follows the answer. An uncertain outcome that no box has told the user (a process
// that ends under its box, the automatic deposit) is said at the next start
// (ReportUnfinishedPurchases).
void IPAT_NyuKin();
// The automatic runner: puts the amount into KT and deposits it.
void IPAT_NyuKin(const QString& amount);

}  // namespace bv
