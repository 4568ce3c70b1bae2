#pragma once
// Qt's colour scheme kept to the one that the desktop portal tells, where Qt
// itself falls out of step with it. Qt 6.11's gtk3 theme reads the portal's
// color-scheme twice, once for what it reports and once for what it builds
// its palette from, and takes the second read in only when the first changes:
// the second then lags, and under GNOME's prefer-dark a stock Qt window is
// told the light scheme from its start, and misses changes after that. Qt
// 6.8 reads it once and keeps in step. So, for the Qt versions after 6.8 on
// the free desktops, the program reads the portal's scheme itself and sets it
// as Qt's; elsewhere this does nothing. CMake picks the implementation.

namespace tavrelo {

// Once, after the application object is made.
void keepColourSchemeToPortal();

}  // namespace tavrelo
