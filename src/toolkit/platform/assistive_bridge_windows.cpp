#include "toolkit/platform/assistive_bridge.h"

#include <QAccessible>

namespace tavrelo {

bool listsAreNamedByTheirChoice() {
    return false;
}

// Qt's UI Automation bridge reads the new name from the object itself.
void tellNewName(QObject* object) {
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tavrelo
