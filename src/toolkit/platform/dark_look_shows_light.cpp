#include "toolkit/platform/dark_look.h"

#include "toolkit/controls/readable_colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace tavrelo {

bool desktopLookShowsLight() {
    const QPalette palette = QGuiApplication::palette();
    return relativeLuminance(palette.color(QPalette::Window)) > relativeLuminance(palette.color(QPalette::WindowText));
}

}  // namespace tavrelo
