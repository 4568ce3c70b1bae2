#include "toolkit/platform/dark_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

// Every style of these desktops (Fusion, Breeze, Qt's classic windows style)
// draws whatever palette it is given: the dark look is a palette alone, the
// one that Fusion, Qt's own style, makes for a dark scheme.

namespace tavrelo {

void takeDarkLook() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(fusion->standardPalette());
}

// A palette that sets no colour of its own leaves the platform theme's
// palette in force, and the theme's later changes with it.
void giveDesktopLookBack() {
    QApplication::setPalette(QPalette());
}

}  // namespace tavrelo
