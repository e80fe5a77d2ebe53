#pragma once
// How the program makes its application: what is set before its QApplication exists and
// what after. The program's entry and the benchmarks that time its windows make theirs the
// same way, so that the benchmarks' windows are the program's.

namespace bv {

// Before the QApplication is made: the scaling of the screen.
void SetApplicationAttributes();
// After: the design font, the application's name, Qt's own texts in Japanese and the
// input rules (InstallInputRules).
void SetApplicationDefaults();
// The application's rules for input in every window: a combo box or number box without
// the focus takes no wheel turn (kit/gui/wheel_guard.h), and while work runs the user's
// input starts no other work (platform/gui/work_input_guard.h) and a window's close waits for
// the work's end (platform/gui/work_close_deferral.h), and a window larger than its screen's
// area fits it and scrolls (kit/gui/window_scrolling.h). The tests' application has them too.
void InstallInputRules();

}  // namespace bv
