#include "toolkit/platform/portal_colour_scheme.h"

namespace tavrelo {

// Qt's own scheme is the desktop's here.
void keepColourSchemeToPortal() {}

}  // namespace tavrelo
