#include "toolkit/accessibility/accessible_clickable_label.h"

#include "toolkit/controls/clickable_label.h"

namespace tavrelo {

AccessibleClickableLabel::AccessibleClickableLabel(ClickableLabel* label, QAccessible::Role role)
    : QAccessibleWidget(label, role) {}

ClickableLabel* AccessibleClickableLabel::label() const {
    return static_cast<ClickableLabel*>(widget());
}

QString AccessibleClickableLabel::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
        return label()->text();
    return QAccessibleWidget::text(kind);
}

QStringList AccessibleClickableLabel::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleClickableLabel::doAction(const QString& action) {
    if (action == pressAction())
        label()->click();
    else
        QAccessibleWidget::doAction(action);
}

}  // namespace tavrelo
