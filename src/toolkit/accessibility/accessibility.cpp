#include "toolkit/accessibility/accessibility.h"

#include "toolkit/accessibility/accessible_clickable_label.h"
#include "toolkit/accessibility/accessible_result_label.h"
#include "toolkit/accessibility/mends/mends.h"
#include "toolkit/controls/link_label.h"
#include "toolkit/controls/result_label.h"

namespace tavrelo {

namespace {

// Qt asks the newest factory first, for each class of the object from the
// most derived up, so these take the place of Qt's own for these classes.
QAccessibleInterface* labelInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("tavrelo::ResultLabel"))
        return new AccessibleResultLabel(static_cast<ResultLabel*>(object));
    if (className == QLatin1String("tavrelo::LinkLabel"))
        return new AccessibleClickableLabel(static_cast<LinkLabel*>(object), QAccessible::Link);
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(labelInterface);
    installMends();
}

}  // namespace tavrelo
