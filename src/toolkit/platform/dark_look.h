#pragma once
// The look the program takes where the desktop prefers a dark scheme and its
// own look would show light. Whether a look shows light, and what the dark
// look is, depend on which styles can draw a dark palette, which differs
// between platforms: CMake picks the file that knows. For the Qt versions
// that report a colour scheme (6.5 on).

namespace tavrelo {

// Whether the desktop's own look shows light: its palette, as the platform
// theme gives it, drawn by the program's style. Asked while the desktop's
// look is in place, before takeDarkLook or after giveDesktopLookBack.
bool desktopLookShowsLight();

// Puts Qt's own dark look in place of the desktop's. Qt's dark colours follow
// the scheme the platform reports: only while that is dark.
void takeDarkLook();

// Puts the desktop's own look back, which then follows the platform theme's
// changes again; does nothing where it is in place.
void giveDesktopLookBack();

}  // namespace tavrelo
