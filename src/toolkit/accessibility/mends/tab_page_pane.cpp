// Qt before 6.8 (seen on 6.4.2 with Orca 43; gone by 6.8.2): nothing tells a
// screen reader which page of a tab widget comes to the front. A page shows
// as a plain client (on AT-SPI a filler), which a screen reader passes over as
// the focus enters it, named or not, and the tab strip offers no selection
// interface, through which Orca 48 and later say the newly selected tab:
// after Ctrl+Tab Orca said the first control of the new page alone. Here a
// page is Qt's own QAccessibleWidget in the role of a pane, named by its
// tab's caption unless it has an accessible name of its own.

#include "toolkit/accessibility/mends/mends.h"

#include "toolkit/accessibility/mnemonic_text.h"

#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QTabWidget>

namespace tavrelo {

namespace {

class TabPagePane : public QAccessibleWidget {
public:
    TabPagePane(QWidget* page, QTabWidget* tabs) : QAccessibleWidget(page, QAccessible::Pane), tabs_(tabs) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutMnemonic(tabs_->tabText(tabs_->indexOf(widget())));
        return QAccessibleWidget::text(kind);
    }

private:
    QTabWidget* tabs_;
};

// A tab widget keeps its pages in a stack of its own.
QTabWidget* tabsOfPage(QWidget* widget) {
    auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    if (stack == nullptr)
        return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs != nullptr && tabs->indexOf(widget) >= 0 ? tabs : nullptr;
}

}  // namespace

QAccessibleInterface* mendTabPagePane(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget"))
        return nullptr;
    auto* page = static_cast<QWidget*>(object);
    QTabWidget* tabs = tabsOfPage(page);
    return tabs != nullptr ? new TabPagePane(page, tabs) : nullptr;
}

}  // namespace tavrelo
