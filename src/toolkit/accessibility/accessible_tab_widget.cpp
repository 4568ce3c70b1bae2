#include "toolkit/accessibility/accessible_tab_widget.h"

#include <QApplication>
#include <QTabWidget>

namespace tavrelo {

AccessibleTabWidget::AccessibleTabWidget(QTabWidget* tabs) : QAccessibleWidget(tabs, QAccessible::Client) {}

QAccessible::State AccessibleTabWidget::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = QApplication::focusWidget() == widget();
    return state;
}

}  // namespace tavrelo
