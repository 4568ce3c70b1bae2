#include "toolkit/accessibility/accessibility.h"

#include "toolkit/accessibility/accessible_check_box.h"
#include "toolkit/accessibility/accessible_drop_down_list.h"
#include "toolkit/accessibility/accessible_line_edit.h"
#include "toolkit/accessibility/accessible_link_label.h"
#include "toolkit/accessibility/accessible_message_box.h"
#include "toolkit/accessibility/accessible_result_label.h"
#include "toolkit/accessibility/accessible_tab_bar.h"
#include "toolkit/accessibility/accessible_tab_page.h"
#include "toolkit/accessibility/accessible_tab_widget.h"
#include "toolkit/accessibility/accessible_window.h"
#include "toolkit/controls/link_label.h"
#include "toolkit/controls/result_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>

namespace tavrelo {

namespace {

// Qt asks the newest factory first, for each class of the object from the
// most derived up, so these take the place of Qt's own for these classes.
QAccessibleInterface* toolkitInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("tavrelo::ResultLabel"))
        return new AccessibleResultLabel(static_cast<ResultLabel*>(object));
    if (className == QLatin1String("tavrelo::LinkLabel"))
        return new AccessibleLinkLabel(static_cast<LinkLabel*>(object));
    if (className == QLatin1String("QComboBox")) {
        auto* list = static_cast<QComboBox*>(object);
        if (!list->isEditable())
            return new AccessibleDropDownList(list);
    }
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QCheckBox"))
        return new AccessibleCheckBox(static_cast<QCheckBox*>(object));
    if (className == QLatin1String("QTabBar"))
        return new AccessibleTabBar(static_cast<QTabBar*>(object));
    if (className == QLatin1String("QTabWidget"))
        return new AccessibleTabWidget(static_cast<QTabWidget*>(object));
    if (className == QLatin1String("QMessageBox"))
        return new AccessibleMessageBox(static_cast<QMessageBox*>(object));
    // The stack that holds a tab control's pages only lays them out; as Qt's
    // layered pane, a screen reader would say "layered pane" on the way into
    // every control of a page.
    if (className == QLatin1String("QStackedWidget") && qobject_cast<QTabWidget*>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Client);
    // A plain widget that is a top-level window of its own is the
    // application's frame; Qt exposes it as a filler.
    if (className == QLatin1String("QWidget")) {
        auto* widget = static_cast<QWidget*>(object);
        if (widget->windowType() == Qt::Window)
            return new AccessibleWindow(widget);
        if (QTabWidget* tabs = tabsOfPage(widget))
            return new AccessibleTabPage(widget, tabs);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(toolkitInterface);
}

}  // namespace tavrelo
