#include "toolkit/platform/assistive_bridge.h"

namespace tavrelo {

bool listsAreNamedByTheirChoice() {
    return false;
}

}  // namespace tavrelo
