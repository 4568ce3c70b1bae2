/*
 * Answers for one tab of a bar by asking the bar afresh at each call; the object keeps only a
 * guarded pointer to the bar and an index. Text, rectangle, state and press action first check
 * isValid(), since the bar may be gone or hold fewer tabs than before. The window and the starting
 * state come from the bar's own interface, reached through parent().
 */
#include "toolkit/accessibility/mends/tab.h"

#include "toolkit/accessibility/mnemonic_text.h"

#include <QTabBar>

namespace tavrelo {

Tab::Tab(QTabBar* bar, int index) : barWidget_(bar), index_(index) {}

QTabBar* Tab::bar() const {
    return qobject_cast<QTabBar*>(barWidget_.data());
}

void* Tab::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool Tab::isValid() const {
    const QTabBar* bar = this->bar();
    // The index names a place, not a particular tab: index 2 is valid in a bar of 3 tabs and stops
    // being so when 2 are left.
    return bar && index_ < bar->count();
}

QWindow* Tab::window() const {
    const QAccessibleInterface* strip = parent();
    return strip ? strip->window() : nullptr;
}

QAccessibleInterface* Tab::parent() const {
    return QAccessible::queryAccessibleInterface(barWidget_.data());
}

QString Tab::text(QAccessible::Text kind) const {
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

QRect Tab::rect() const {
    if (!isValid() || !bar()->isVisible())
        return {};
    const QRect tab = bar()->tabRect(index_);
    // tabRect() is in the bar's coordinates, while assistive technology expects screen
    // coordinates.
    return {bar()->mapToGlobal(tab.topLeft()), tab.size()};
}

QAccessible::State Tab::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invisible = true;
        return state;
    }
    // Starting from the strip's state makes a disabled or hidden strip count for its tabs too.
    state = parent()->state();
    const bool current = index_ == bar()->currentIndex();
    state.selectable = true;
    state.selected = current;
    state.focused = current && bar()->hasFocus();
    state.disabled = state.disabled || !bar()->isTabEnabled(index_);
    state.invisible = state.invisible || !bar()->isTabVisible(index_);
    return state;
}

QStringList Tab::actionNames() const {
    return {pressAction()};
}

void Tab::doAction(const QString& action) {
    if (action == pressAction() && isValid())
        bar()->setCurrentIndex(index_);
}

}  // namespace tavrelo
