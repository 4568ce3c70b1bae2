#include "toolkit/accessibility/accessible_message_box.h"

#include <QMessageBox>

namespace tavrelo {

AccessibleMessageBox::AccessibleMessageBox(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

QMessageBox* AccessibleMessageBox::box() const {
    return static_cast<QMessageBox*>(widget());
}

QString AccessibleMessageBox::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name: {
        const QString caption = QAccessibleWidget::text(kind);
        return caption.isEmpty() ? box()->text() : caption;
    }
    case QAccessible::Value:
        return box()->text();
    case QAccessible::Description:
        return box()->accessibleDescription();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State AccessibleMessageBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = box()->isModal();
    return state;
}

}  // namespace tavrelo
