#include "toolkit/platform/display_server.h"

#include <QGuiApplication>

namespace tavrelo {

bool showsOnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace tavrelo
