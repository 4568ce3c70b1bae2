#include "toolkit/accessibility/accessible_check_box.h"

#include "toolkit/accessibility/mnemonic_text.h"

#include <QCheckBox>

namespace tavrelo {

AccessibleCheckBox::AccessibleCheckBox(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

QCheckBox* AccessibleCheckBox::box() const {
    return static_cast<QCheckBox*>(widget());
}

QString AccessibleCheckBox::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && box()->accessibleName().isEmpty())
        return withoutMnemonic(box()->text());
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleCheckBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = box()->checkState() == Qt::Checked;
    state.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
    state.pressed = box()->isDown();
    return state;
}

QStringList AccessibleCheckBox::actionNames() const {
    QStringList names;
    if (box()->isEnabled())
        names << toggleAction();
    return names + QAccessibleWidget::actionNames();
}

void AccessibleCheckBox::doAction(const QString& action) {
    if (action == toggleAction() || action == pressAction()) {
        if (box()->isEnabled())
            box()->click();
    } else {
        QAccessibleWidget::doAction(action);
    }
}

}  // namespace tavrelo
