#pragma once
// Registers the results sheet RP4500, its print confirmation RP0900, the screen print
// dialog RP1020 and its sample page RP1030.
namespace bv {

void RegisterPrintForms();

}  // namespace bv
