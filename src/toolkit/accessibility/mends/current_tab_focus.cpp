#include "toolkit/accessibility/mends/current_tab_focus.h"

#include <QAccessible>
#include <QEvent>
#include <QTabBar>

namespace tavrelo {

CurrentTabFocus::CurrentTabFocus(QTabBar* bar) : QObject(bar), bar_(bar) {
    bar->installEventFilter(this);
}

bool CurrentTabFocus::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusIn && QAccessible::isActive())
        QMetaObject::invokeMethod(this, &CurrentTabFocus::tell, Qt::QueuedConnection);
    return false;
}

void CurrentTabFocus::tell() {
    if (!bar_->hasFocus() || bar_->currentIndex() < 0)
        return;
    QAccessibleEvent event(bar_, QAccessible::Focus);
    event.setChild(bar_->currentIndex());
    QAccessible::updateAccessibility(&event);
}

}  // namespace tavrelo
