#include "toolkit/platform/dark_look.h"

#include <QApplication>
#include <QString>
#include <QStyle>

#include <utility>

// Qt's windows11 style (Windows 11) follows dark mode itself. On Windows 10
// Qt keeps the windowsvista style, which draws the system's light themed
// controls whatever the palette, and so hands the program a light palette in
// dark mode. There the dark look is Fusion, Qt's own style, which draws the
// dark palette that Qt makes from Windows' settings (its accent colour among
// them); the windows11 style would draw its arrows and check marks from the
// Segoe Fluent Icons font, which Windows 10 does not have. With the dark
// palette in place, Qt also gives the title bar Windows' dark frame.

namespace tavrelo {

namespace {

// The style Qt chose for the system, while Fusion stands in for it.
QString systemStyle;

}  // namespace

void takeDarkLook() {
    if (!systemStyle.isEmpty())
        return;
    systemStyle = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void giveDesktopLookBack() {
    if (systemStyle.isEmpty())
        return;
    QApplication::setStyle(std::exchange(systemStyle, QString()));
}

}  // namespace tavrelo
