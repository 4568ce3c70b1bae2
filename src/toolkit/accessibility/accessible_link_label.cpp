#include "toolkit/accessibility/accessible_link_label.h"

#include "toolkit/controls/link_label.h"

namespace tavrelo {

AccessibleLinkLabel::AccessibleLinkLabel(LinkLabel* label) : AccessibleClickableLabel(label, QAccessible::Link) {}

QString AccessibleLinkLabel::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Description)
        return label()->accessibleDescription();
    return AccessibleClickableLabel::text(kind);
}

}  // namespace tavrelo
