#include "toolkit/accessibility/accessible_tab_page.h"

#include "toolkit/accessibility/mnemonic_text.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace tavrelo {

AccessibleTabPage::AccessibleTabPage(QWidget* page, QTabWidget* tabs)
    : QAccessibleWidget(page, QAccessible::Pane), tabs_(tabs) {}

QString AccessibleTabPage::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return withoutMnemonic(tabs_->tabText(tabs_->indexOf(widget())));
    return QAccessibleWidget::text(kind);
}

// A tab control keeps its pages in a stack of its own.
QTabWidget* tabsOfPage(QWidget* widget) {
    auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    if (stack == nullptr)
        return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs != nullptr && tabs->indexOf(widget) >= 0 ? tabs : nullptr;
}

}  // namespace tavrelo
