#include "toolkit/platform/colour_scheme.h"

namespace tavrelo {

// Qt before 6.5 reports no colour scheme: the platform theme's palette is all there is.
void followDesktopColourScheme() {}

}  // namespace tavrelo
