/*
 * Shows a tab bar as a list with the tabs first and the bar's accessible child widgets after them.
 * child() makes the Tab objects on demand and registers them with Qt, and tabs_ keeps their ids by
 * tab index. Lookups by point, by focus and by object rely on those same registered objects, so a
 * tab keeps one identity between calls.
 */
#include "toolkit/accessibility/mends/tab_strip.h"

#include "toolkit/accessibility/mends/tab.h"
#include "toolkit/accessibility/mnemonic_text.h"

#include <QTabBar>

namespace tavrelo {

TabStrip::TabStrip(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

TabStrip::~TabStrip() {
    // A Tab has no QObject whose destruction would remove it from Qt's cache, so the strip deletes
    // each one by its id.
    for (const QAccessible::Id tab : tabs_)
        QAccessible::deleteAccessibleInterface(tab);
}

QTabBar* TabStrip::bar() const {
    return static_cast<QTabBar*>(widget());
}

QAccessibleInterface* TabStrip::focusChild() const {
    return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
}

QAccessibleInterface* TabStrip::childAt(int x, int y) const {
    for (int index = 0; index < bar()->count(); ++index) {
        QAccessibleInterface* tab = child(index);
        if (tab->rect().contains(x, y))
            return tab;
    }
    return QAccessibleWidget::childAt(x, y);
}

int TabStrip::childCount() const {
    return bar()->count() + QAccessibleWidget::childCount();
}

QAccessibleInterface* TabStrip::child(int index) const {
    if (index < 0)
        return nullptr;
    // With 3 tabs, index 3 is the base class's child 0; indexOfChild() adds the 3 back.
    if (index >= bar()->count())
        return QAccessibleWidget::child(index - bar()->count());
    // Fills every gap up to the index, so that tabs_[i] holds tab i: asking for tab 2 first makes
    // tabs 0, 1 and 2.
    while (tabs_.size() <= static_cast<std::size_t>(index))
        tabs_.push_back(QAccessible::registerAccessibleInterface(new Tab(bar(), static_cast<int>(tabs_.size()))));
    return QAccessible::accessibleInterface(tabs_[static_cast<std::size_t>(index)]);
}

int TabStrip::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t index = 0; index < tabs_.size(); ++index) {
        if (QAccessible::accessibleInterface(tabs_[index]) == child)
            return static_cast<int>(index);
    }
    const int other = QAccessibleWidget::indexOfChild(child);
    return other < 0 ? -1 : bar()->count() + other;
}

QString TabStrip::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && bar()->accessibleName().isEmpty())
        return withoutMnemonic(bar()->tabText(bar()->currentIndex()));
    return QAccessibleWidget::text(kind);
}

QAccessible::State TabStrip::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = false;
    return state;
}

}  // namespace tavrelo
