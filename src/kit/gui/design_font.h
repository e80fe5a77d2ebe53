#pragma once
// The font every window is drawn in, whatever the desktop prefers: the windows are laid out
// in twips to the pixel, so a layout means the same pixels on every machine only when it is
// drawn in the same family. The program's install brings both families (Debian's
// fonts-dejavu-core and fonts-noto-cjk): DejaVu Sans draws the Latin letters, digits and
// signs, Noto Sans CJK JP every Japanese character, before any family the desktop's font
// settings would put first (fontconfig's sans-serif, a platform theme's font).
#include <QFont>
#include <QStringList>

namespace bv {

// The text size the twips layouts are drawn for, in pixels: the system's 9 points on a
// 96 dpi screen.
constexpr int kDesignFontPixels = 12;
// The smallest pixel size a window's text takes: three quarters of the 12-pixel design font,
// the least at which the strokes of the CJK glyphs stay apart at 96 dpi.
inline constexpr int kLegiblePixelSize = 9;

// The design families, the Latin one first.
QStringList DesignFamilies();
// The families of the fixed-pitch lines (the planners' lists of combinations).
QStringList DesignFixedFamilies();

// The design font at a pixel size; the fixed-pitch one.
QFont DesignFont(int pixels = kDesignFontPixels);
QFont DesignFixedFont(int pixels = kDesignFontPixels);

// Makes the design font the application's font, over the one the desktop gives it and over
// every font a platform theme sets for a kind of widget (menus, tooltips, message boxes),
// so that the dialogs and menus are drawn as the windows are; and keeps it so for the life
// of the application: whatever sets the application's font later (a platform theme once the
// event loop runs, as qt6ct does, or a desktop whose font settings change while the program
// runs), the design font is set back at once, before any window is drawn in the other.
void UseDesignFontForApplication();

}  // namespace bv
