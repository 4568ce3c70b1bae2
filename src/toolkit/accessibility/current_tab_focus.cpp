#include "toolkit/accessibility/current_tab_focus.h"

#include <QAccessible>
#include <QEvent>
#include <QTabBar>

namespace tavrelo {

CurrentTabFocus::CurrentTabFocus(QTabBar* bar) : QObject(bar), bar_(bar) {
    bar->installEventFilter(this);
    // Made when assistive technology first asks for the strip, which may be
    // while Qt is announcing the focus the strip has just got.
    if (bar->hasFocus())
        announceLater();
}

bool CurrentTabFocus::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        announceLater();
    return false;
}

void CurrentTabFocus::announceLater() {
    QMetaObject::invokeMethod(this, &CurrentTabFocus::announce, Qt::QueuedConnection);
}

void CurrentTabFocus::announce() {
    if (!bar_->hasFocus() || bar_->currentIndex() < 0)
        return;
    QAccessibleEvent event(bar_, QAccessible::Focus);
    event.setChild(bar_->currentIndex());
    QAccessible::updateAccessibility(&event);
}

}  // namespace tavrelo
