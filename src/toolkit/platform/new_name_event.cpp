#include "toolkit/platform/new_name.h"

#include <QAccessible>

namespace tavrelo {

// Qt's bridge sends the new name with the event (AT-SPI from Qt 6.8) or the
// screen reader reads it from the object (UI Automation).
void tellNewName(QObject* object) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tavrelo
