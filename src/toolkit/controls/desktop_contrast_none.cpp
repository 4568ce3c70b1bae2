#include "toolkit/controls/desktop_contrast.h"

namespace tavrelo {

bool desktopAsksForHighContrast() {
    return false;
}

}  // namespace tavrelo
