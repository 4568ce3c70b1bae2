#include "toolkit/platform/colour_scheme.h"

namespace tavrelo {

// Qt before 6.5 reports no colour scheme; on Windows the program keeps what
// Qt gives, for now. The platform theme's palette is all there is.
void followDesktopColourScheme() {}

}  // namespace tavrelo
