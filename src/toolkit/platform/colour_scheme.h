#pragma once
// The program follows the desktop's colour scheme where Qt knows the scheme
// but the platform theme's palette does not show it. Under GNOME, Qt's gtk3
// theme reports the dark preference (color-scheme, read through the desktop
// portal) and still hands over GTK 3's light palette, since GTK 3 itself
// takes no notice of that preference. There the program takes Qt's own dark
// look, at start and whenever the scheme changes, and gives the desktop's own
// look back once the desktop goes light again. A theme that is dark itself
// (Breeze Dark, a qt6ct scheme) is left as it is.
//
// Windows 10 is such a desktop too: Qt keeps its native style there, which
// draws the system's light controls, and a light palette with them.
//
// Qt tells the scheme from 6.5 on; with an older Qt this does nothing. CMake
// picks the implementation for the Qt and the platform it builds for.

namespace tavrelo {

// Once, after the application object is made and before its windows show.
void followDesktopColourScheme();

}  // namespace tavrelo
