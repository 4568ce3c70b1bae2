// Every Qt so far (seen on 6.4.2, 6.8.2 and 6.11.2): a top-level window that
// is a plain QWidget, as the calculator's is, shows as a client (on AT-SPI a
// filler), not as a frame, so a screen reader finds no application window to
// name as the focus enters it. This one is Qt's own, QAccessibleWidget, in
// the role of a window.

#include "toolkit/accessibility/mends/mends.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tavrelo {

QAccessibleInterface* mendWindowFrame(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget"))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->windowType() == Qt::Window ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

}  // namespace tavrelo
