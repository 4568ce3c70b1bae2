#include "toolkit/accessibility/accessible_tab.h"

#include "toolkit/accessibility/mnemonic_text.h"

#include <QTabBar>

namespace tavrelo {

AccessibleTab::AccessibleTab(QTabBar* bar, int index) : bar_(bar), index_(index) {}

void* AccessibleTab::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool AccessibleTab::isValid() const {
    return bar_ && index_ < bar_->count();
}

QWindow* AccessibleTab::window() const {
    const QAccessibleInterface* strip = parent();
    return strip ? strip->window() : nullptr;
}

QAccessibleInterface* AccessibleTab::parent() const {
    return QAccessible::queryAccessibleInterface(bar_.data());
}

QString AccessibleTab::text(QAccessible::Text kind) const {
    if (!isValid())
        return {};
    switch (kind) {
    case QAccessible::Name:
        return withoutMnemonic(bar_->tabText(index_));
    case QAccessible::Description:
        return bar_->tabToolTip(index_);
    default:
        return {};
    }
}

QRect AccessibleTab::rect() const {
    if (!isValid() || !bar_->isVisible())
        return {};
    const QRect tab = bar_->tabRect(index_);
    return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
}

QAccessible::State AccessibleTab::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invisible = true;
        return state;
    }
    state = parent()->state();
    const bool current = index_ == bar_->currentIndex();
    state.selectable = true;
    state.selected = current;
    state.focused = current && bar_->hasFocus();
    state.disabled = state.disabled || !bar_->isTabEnabled(index_);
    state.invisible = state.invisible || !bar_->isTabVisible(index_);
    return state;
}

QStringList AccessibleTab::actionNames() const {
    return {pressAction()};
}

void AccessibleTab::doAction(const QString& action) {
    if (action == pressAction() && isValid())
        bar_->setCurrentIndex(index_);
}

}  // namespace tavrelo
