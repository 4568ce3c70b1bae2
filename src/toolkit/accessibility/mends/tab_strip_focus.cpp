// The tab strip of every Qt before 6.8, which offers assistive technology no
// selection interface (see tab_strip.h, and tab_strip_selection.cpp for 6.8
// and later).

#include "toolkit/accessibility/mends/mends.h"

#include "toolkit/accessibility/mends/interface_for.h"
#include "toolkit/accessibility/mends/tab_strip.h"

#include <QTabBar>

namespace tavrelo {

QAccessibleInterface* mendTabStripFocus(const QString& className, QObject* object) {
    return interfaceFor<TabStrip, QTabBar>(className, object);
}

}  // namespace tavrelo
