#pragma once
// A link label as assistive technology sees it: a link named by its caption,
// whose press action opens its address as a click does. The address is never
// shown, so it is not the description either.

#include "toolkit/accessibility/accessible_clickable_label.h"

namespace tavrelo {

class LinkLabel;

class AccessibleLinkLabel : public AccessibleClickableLabel {
public:
    explicit AccessibleLinkLabel(LinkLabel* label);

    QString text(QAccessible::Text kind) const override;
};

}  // namespace tavrelo
