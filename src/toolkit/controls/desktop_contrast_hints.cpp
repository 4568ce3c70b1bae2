#include "toolkit/controls/desktop_contrast.h"

#include <QAccessibilityHints>
#include <QGuiApplication>
#include <QStyleHints>

namespace tavrelo {

bool desktopAsksForHighContrast() {
    return QGuiApplication::styleHints()->accessibility()->contrastPreference() ==
           Qt::ContrastPreference::HighContrast;
}

}  // namespace tavrelo
