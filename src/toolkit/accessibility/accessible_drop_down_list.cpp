#include "toolkit/accessibility/accessible_drop_down_list.h"

#include "toolkit/accessibility/character_rect.h"
#include "toolkit/platform/assistive_bridge.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace tavrelo {

AccessibleDropDownList::AccessibleDropDownList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* AccessibleDropDownList::list() const {
    return static_cast<QComboBox*>(widget());
}

void* AccessibleDropDownList::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleDropDownList::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value || (kind == QAccessible::Name && listsAreNamedByTheirChoice()))
        return list()->currentText();
    return QAccessibleWidget::text(kind);
}

int AccessibleDropDownList::childCount() const {
    return 1;
}

QAccessibleInterface* AccessibleDropDownList::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

int AccessibleDropDownList::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr && child->object() == list()->view() ? 0 : -1;
}

QStringList AccessibleDropDownList::actionNames() const {
    return {showMenuAction(), pressAction()};
}

QString AccessibleDropDownList::localizedActionDescription(const QString& action) const {
    if (action == showMenuAction() || action == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return {};
}

void AccessibleDropDownList::doAction(const QString& action) {
    if (action != showMenuAction() && action != pressAction())
        return;
    if (list()->view()->isVisible())
        list()->hidePopup();
    else
        list()->showPopup();
}

QString AccessibleDropDownList::shownText() const {
    return list()->currentText();
}

int AccessibleDropDownList::cursorPosition() const {
    return characterCount();
}

QRect AccessibleDropDownList::characterRect(int offset) const {
    QStyleOptionComboBox option;
    option.initFrom(list());
    const QRect field = list()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list());
    return characterRectInLine(*list(), shownText(), offset, field, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace tavrelo
