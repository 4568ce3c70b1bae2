// Every Qt so far (seen on 6.4.2, 6.8.2 and 6.11.2): a tab widget reports the
// keyboard focus of its tab strip as its own (QWidget::hasFocus follows the
// focus proxy), so the widget, the strip and the current tab all claim it.
// This one is Qt's own, QAccessibleWidget, focused only when the widget itself
// has the keyboard.

#include "toolkit/accessibility/mends/mends.h"

#include "toolkit/accessibility/mends/interface_for.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QTabWidget>

namespace tavrelo {

namespace {

class TabWidgetOwnFocus : public QAccessibleWidget {
public:
    explicit TabWidgetOwnFocus(QTabWidget* tabs) : QAccessibleWidget(tabs, QAccessible::Client) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = QApplication::focusWidget() == widget();
        return state;
    }
};

}  // namespace

QAccessibleInterface* mendTabWidgetFocus(const QString& className, QObject* object) {
    return interfaceFor<TabWidgetOwnFocus, QTabWidget>(className, object);
}

}  // namespace tavrelo
