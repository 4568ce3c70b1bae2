#include "toolkit/platform/assistive_bridge.h"

namespace tavrelo {

// As Qt's and GTK's own lists are. Orca's review of the screen reads a list
// by its name where its text holds no letter or digit, as a pattern's does;
// and Orca 48 hears a new choice by the focused list's new name.
bool listsAreNamedByTheirChoice() {
    return true;
}

}  // namespace tavrelo
