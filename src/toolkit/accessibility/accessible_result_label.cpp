#include "toolkit/accessibility/accessible_result_label.h"

#include "toolkit/controls/clickable_label.h"
#include "toolkit/controls/result_label.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QStyle>

namespace tavrelo {

AccessibleResultLabel::AccessibleResultLabel(ResultLabel* label)
    : AccessibleClickableLabel(label, QAccessible::StaticText) {}

void* AccessibleResultLabel::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return AccessibleClickableLabel::interface_cast(type);
}

QString AccessibleResultLabel::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Value:
        return label()->text();
    case QAccessible::Description:
        if (const auto* box = qobject_cast<const QGroupBox*>(label()->parentWidget()))
            return box->title();
        return label()->accessibleDescription();
    default:
        return AccessibleClickableLabel::text(kind);
    }
}

QString AccessibleResultLabel::localizedActionDescription(const QString& action) const {
    if (action == pressAction())
        return label()->toolTip();
    return AccessibleClickableLabel::localizedActionDescription(action);
}

void AccessibleResultLabel::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleResultLabel::text(int startOffset, int endOffset) const {
    return label()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleResultLabel::characterCount() const {
    return static_cast<int>(label()->text().size());
}

// The caption is one line, placed in the label by its alignment.
QRect AccessibleResultLabel::characterRect(int offset) const {
    const QString caption = label()->text();
    if (offset < 0 || offset >= caption.size())
        return {};
    const QFontMetrics metrics(label()->font());
    const QRect line = QStyle::alignedRect(label()->layoutDirection(), label()->alignment(),
                                           QSize(metrics.horizontalAdvance(caption), metrics.height()),
                                           label()->contentsRect());
    const QPoint topLeft(line.left() + metrics.horizontalAdvance(caption.left(offset)), line.top());
    return {label()->mapToGlobal(topLeft), QSize(metrics.horizontalAdvance(caption[offset]), line.height())};
}

int AccessibleResultLabel::offsetAtPoint(const QPoint& point) const {
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point))
            return offset;
    }
    return -1;
}

QString AccessibleResultLabel::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace tavrelo
