#include "toolkit/platform/program_end.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace tavrelo {

int endProgram(int status) {
    // "wayland", or a variant of it such as "wayland-egl".
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace tavrelo
