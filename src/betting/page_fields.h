#pragma once
// The readers of the hidden fields of the betting service's pages. Each reads the page
// text it is given; a field that is not found gives "".
#include <QList>
#include <QString>
#include <utility>

namespace bv {

// "uh=" and the six characters of the field uh.
QString ReadUhField(const QString& page);
// "u=" and the twelve characters of the field u.
QString ReadUField(const QString& page);
// Every NAME=/VALUE= pair after the page's first "POST" (the notice page's form), name and
// value as they stand. Stops at the first pair that is not complete.
QList<std::pair<QString, QString>> HiddenFields(const QString& page);
// The same as "&name=value" for every pair.
QString CollectHiddenFields(const QString& page);
// One field of a deposit page: "nbc" (32 characters), "nbf" (1), "i" (8), "m" (32),
// "NYUKIN" (its value form-encoded), any other name the text between the quotes.
QString ReadDepositField(const QString& page, const QString& name);

}  // namespace bv
