#include "toolkit/platform/assistive_bridge.h"

#include <QAccessible>

namespace tavrelo {

// Qt's bridge sends the new name with the event, as a screen reader reads it.
void tellNewName(QObject* object) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tavrelo
