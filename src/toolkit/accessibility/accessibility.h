#pragma once
// How the toolkit's controls show themselves to assistive technology (screen
// readers, and the accessibility tree that GUI tests drive). Everything is
// Qt's own interface, named through Qt's public API, but our result and link
// labels, which Qt knows as plain labels, and the controls whose interface
// has a gap on this Qt (see mends/mends.h). Call it once the application
// object exists and before any control is asked for its interface: Qt keeps
// the first interface it makes for a control. Calling it again does nothing.

namespace tavrelo {

void installAccessibleInterfaces();

}  // namespace tavrelo
