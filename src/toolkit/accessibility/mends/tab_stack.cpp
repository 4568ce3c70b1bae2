// Every Qt so far (seen on 6.4.2, 6.8.2 and 6.11.2): the stack in which a tab
// widget keeps its pages shows as a layered pane, and a screen reader says
// "layered pane" on the way into any control of a page (Orca 51: "layered
// pane 0 items" as the focus comes back from a message box). The stack only
// lays the pages out: here it is Qt's plain QAccessibleWidget, a client,
// which a screen reader passes over.

#include "toolkit/accessibility/mends/mends.h"

#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QTabWidget>

namespace tavrelo {

QAccessibleInterface* mendTabStack(const QString& className, QObject* object) {
    if (className != QLatin1String("QStackedWidget") || !qobject_cast<QTabWidget*>(object->parent()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Client);
}

}  // namespace tavrelo
