#pragma once
// A desktop's font as a platform theme hands it to every Qt program (KDE's: Noto Sans 10 pt):
// the application's font and the fonts of the kinds of widgets the theme names.
#include <QString>

namespace bv::test {

// Sets the font "family,points" (nothing for an empty text) as the application's and as the
// font of menus, labels, buttons, item views, headers, message boxes and tooltips.
void SetDesktopFontAsAThemeDoes(const QString& familyAndPoints);

}  // namespace bv::test
