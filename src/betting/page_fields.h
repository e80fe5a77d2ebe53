#pragma once
// The readers of the fields of the betting service's pages. Each reads the page it is
// given and gives the field as it goes into a form body: its name, "=" and its value
// form-encoded from the bytes the page holds (a value goes back to the service as the
// bytes it came as). A value is read whole, whatever its length: in double or single
// quotes up to the closing quote, else up to a blank or ">". A field that is not found
// gives "".
#include <QString>

#include "betting/page_text.h"

namespace bv {

// "uh=" and the value of the field uh (six characters on the service's pages).
QString ReadUhField(const ServicePage& page);
// "u=" and the value of the field u (twelve characters on the service's pages).
QString ReadUField(const ServicePage& page);
// "&name=value" for every NAME=/VALUE= pair after the page's first "POST" (the notice
// page's form), the name form-encoded as well. Stops at the first pair that is not
// complete.
QString CollectHiddenFields(const ServicePage& page);
// One field of a deposit page: "nbc", "nbf", "i", "m", "NYUKIN" (the value after its
// "value"), any other name the text between the first two quotes after it.
QString ReadDepositField(const ServicePage& page, const QString& name);

}  // namespace bv
