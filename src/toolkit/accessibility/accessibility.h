#pragma once
// How the toolkit's controls show themselves to assistive technology (screen
// readers, and the accessibility tree that GUI tests drive). Installs the
// interfaces that expose our labels as results and links and that mend what
// Qt's own get wrong for check boxes, tab strips, message boxes and top-level
// windows. Call it once the application object exists and before any control
// is asked for its interface: Qt keeps the first interface it makes for a
// control. Calling it again does nothing.

namespace tavrelo {

void installAccessibleInterfaces();

}  // namespace tavrelo
