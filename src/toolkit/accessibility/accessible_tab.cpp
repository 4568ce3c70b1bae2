#include "toolkit/accessibility/accessible_tab.h"

#include "toolkit/accessibility/mnemonic_text.h"

#include <QTabBar>

namespace tavrelo {

AccessibleTab::AccessibleTab(QTabBar* bar, int index) : barWidget_(bar), index_(index) {}

QTabBar* AccessibleTab::bar() const {
    return qobject_cast<QTabBar*>(barWidget_.data());
}

void* AccessibleTab::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool AccessibleTab::isValid() const {
    const QTabBar* bar = this->bar();
    return bar && index_ < bar->count();
}

QWindow* AccessibleTab::window() const {
    const QAccessibleInterface* strip = parent();
    return strip ? strip->window() : nullptr;
}

QAccessibleInterface* AccessibleTab::parent() const {
    return QAccessible::queryAccessibleInterface(barWidget_.data());
}

QString AccessibleTab::text(QAccessible::Text kind) const {
    if (!isValid())
        return {};
    switch (kind) {
    case QAccessible::Name:
        return withoutMnemonic(bar()->tabText(index_));
    case QAccessible::Description:
        return bar()->tabToolTip(index_);
    default:
        return {};
    }
}

QRect AccessibleTab::rect() const {
    if (!isValid() || !bar()->isVisible())
        return {};
    const QRect tab = bar()->tabRect(index_);
    return {bar()->mapToGlobal(tab.topLeft()), tab.size()};
}

QAccessible::State AccessibleTab::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invisible = true;
        return state;
    }
    state = parent()->state();
    const bool current = index_ == bar()->currentIndex();
    state.selectable = true;
    state.selected = current;
    state.focused = current && bar()->hasFocus();
    state.disabled = state.disabled || !bar()->isTabEnabled(index_);
    state.invisible = state.invisible || !bar()->isTabVisible(index_);
    return state;
}

QStringList AccessibleTab::actionNames() const {
    return {pressAction()};
}

void AccessibleTab::doAction(const QString& action) {
    if (action == pressAction() && isValid())
        bar()->setCurrentIndex(index_);
}

}  // namespace tavrelo
