// The tab strip of every Qt before 6.8, which offers assistive technology no
// selection interface (see tab_strip.h, and tab_strip_selection.cpp for 6.8
// and later).

#include "toolkit/accessibility/mends/mends.h"

#include "toolkit/accessibility/mends/tab_strip.h"

#include <QTabBar>

namespace tavrelo {

QAccessibleInterface* mendTabStripFocus(const QString& className, QObject* object) {
    if (className != QLatin1String("QTabBar"))
        return nullptr;
    return new TabStrip(static_cast<QTabBar*>(object));
}

}  // namespace tavrelo
