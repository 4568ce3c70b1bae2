#include "toolkit/platform/colour_scheme.h"

#include "toolkit/platform/dark_look.h"
#include "toolkit/platform/portal_colour_scheme.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace tavrelo {

namespace {

void showDesktopScheme() {
    giveDesktopLookBack();
    if (QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark && desktopLookShowsLight())
        takeDarkLook();
}

}  // namespace

void followDesktopColourScheme() {
    keepColourSchemeToPortal();
    showDesktopScheme();
    // When the signal comes, Qt has not yet read the theme's new palette:
    // the look is chosen once it has.
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qGuiApp, showDesktopScheme,
                     Qt::QueuedConnection);
}

}  // namespace tavrelo
