#pragma once
// How the program makes its application: what is set before its QApplication exists and
// what after. The program's entry and the benchmarks that time its windows make theirs the
// same way, so that the benchmarks' windows are the program's.

namespace bv {

// Before the QApplication is made: the scaling of the screen.
void SetApplicationAttributes();
// After: the design font and the application's name.
void SetApplicationDefaults();

}  // namespace bv
