/*
 * Builds the form body for each vote page and deposit step, choosing the body by page name. Values
 * carried over from the service (uh, u, hidden fields, deposit fields such as m and NYUKIN) are
 * read from in.page, the answer received before. Values the user supplies come from the account or
 * the purchase and are form-encoded. The caller posts the result and then stores the new page in
 * FormInputs before building the next body.
 */
#include "betting/form_bodies.h"

#include "betting/form_encoding.h"
#include "betting/page_fields.h"

namespace bv {

QString BuildFormBody(const QString& page, const FormInputs& in) {
  const QString uh = ReadUhField(in.page);
  const QString u = ReadUField(in.page);
  const QString inetId = QStringLiteral("&inetid=") + EncodeFormValue(in.account.InetId);
  const QString subscriber = EncodeFormValue(in.account.SubscriberNumber);
  const QString pin = EncodeFormValue(in.account.VotePin);
  const QString pars = EncodeFormValue(in.account.ParsNumber);
  // The login part sends subscriber number, PIN and pars number joined in u, and each one alone in
  // i, p and r.
  const QString login = QStringLiteral("&u=") + subscriber + pin + pars + QStringLiteral("&i=") +
                        subscriber + QStringLiteral("&p=") + pin + QStringLiteral("&r=") + pars;
  // Deposit fields are read by name from the last page; m is read once and starts every nyukin
  // body.
  auto field = [&](const QString& name) { return ReadDepositField(in.page, name); };
  const QString m = field(QStringLiteral("m"));
  // The order total goes out twice, as s and as l.
  const QString total = QString::number(in.orderTotal);

  if (page == QLatin1String("pw_080_i")) return uh + inetId + QStringLiteral("&g=010");
  if (page == QLatin1String("pw_020_i")) return uh + inetId + QStringLiteral("&g=080") + login;
  // This step sends back the page's hidden fields as they came, with none added.
  if (page == QLatin1String("pw_020_i2")) return CollectHiddenFields(in.page);
  if (page == QLatin1String("pw_050_i"))
    return uh + QLatin1Char('&') + u + inetId + QStringLiteral("&g=020");
  if (page == QLatin1String("pw_060_i"))
    return in.voteString + uh + QLatin1Char('&') + u + inetId + QStringLiteral("&g=050");
  // The confirmation time is formatted as HHmmss, so 13:05:09 is sent as t=130509.
  if (page == QLatin1String("pw_070_i"))
    return in.voteString + uh + inetId + QStringLiteral("&g=060&t=") +
           in.time.toString(QStringLiteral("HHmmss")) + login + QStringLiteral("&s=") + total +
           QStringLiteral("&l=") + total;
  if (page == QLatin1String("menu"))
    return field(QStringLiteral("nbc")) + QLatin1Char('&') + field(QStringLiteral("nbf")) +
           QLatin1Char('&') + field(QStringLiteral("i")) + QLatin1Char('&') +
           field(QStringLiteral("mpnf")) + QLatin1Char('&') + field(QStringLiteral("uh")) +
           QLatin1Char('&') + field(QStringLiteral("u"));
  if (page == QLatin1String("nyukin1"))
    return m + QStringLiteral("&MENU1=") + EncodeFormValue(QStringLiteral("選　択")) +
           QStringLiteral("&COMMAND=");
  if (page == QLatin1String("nyukin2"))
    return m + QStringLiteral("&NYUKIN=") + EncodeFormValue(in.depositAmount) +
           QStringLiteral("&INPUT=") + EncodeFormValue(QStringLiteral("確　認")) +
           QStringLiteral("&COMMAND=CNFRM");
  // The last deposit step echoes the NYUKIN field of the confirmation page and adds the second PIN
  // (Pin2), which is sent only in this step.
  if (page == QLatin1String("nyukin3"))
    return m + QLatin1Char('&') + field(QStringLiteral("NYUKIN")) +
           QStringLiteral("&PASS_WORD=") + EncodeFormValue(in.account.Pin2) +
           QStringLiteral("&EXEC=") + EncodeFormValue(QStringLiteral("実　行")) +
           QStringLiteral("&COMMAND=EXEC");
  // An unknown page name gives an empty body, not a failure.
  return QString();
}

}  // namespace bv
