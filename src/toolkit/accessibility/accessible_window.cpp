#include "toolkit/accessibility/accessible_window.h"

#include <QWidget>

namespace tavrelo {

AccessibleWindow::AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

QString AccessibleWindow::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return widget()->windowTitle();
    return QAccessibleWidget::text(kind);
}

}  // namespace tavrelo
