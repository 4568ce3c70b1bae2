#include "toolkit/accessibility/accessible_result_label.h"

#include "toolkit/accessibility/character_rect.h"
#include "toolkit/controls/clickable_label.h"
#include "toolkit/controls/result_label.h"

namespace tavrelo {

AccessibleResultLabel::AccessibleResultLabel(ResultLabel* label)
    : AccessibleClickableLabel(label, QAccessible::Button) {}

void* AccessibleResultLabel::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return AccessibleClickableLabel::interface_cast(type);
}

QString AccessibleResultLabel::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        if (label()->text().isEmpty())
            return label()->accessibleName();
        return label()->accessibleName() + QStringLiteral(": ") + label()->text();
    case QAccessible::Value:
        return label()->text();
    default:
        return AccessibleClickableLabel::text(kind);
    }
}

QString AccessibleResultLabel::localizedActionDescription(const QString& action) const {
    if (action == pressAction())
        return label()->toolTip();
    return AccessibleClickableLabel::localizedActionDescription(action);
}

QString AccessibleResultLabel::shownText() const {
    return label()->text();
}

// The caption is one line, placed in the label by its alignment.
QRect AccessibleResultLabel::characterRect(int offset) const {
    return characterRectInLine(*label(), label()->text(), offset, label()->contentsRect(), label()->alignment());
}

}  // namespace tavrelo
