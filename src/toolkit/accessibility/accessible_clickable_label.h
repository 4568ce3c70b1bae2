#pragma once
// A clickable label as assistive technology sees it: a focusable control named
// by its accessible name, or else by its caption, whose press action is a
// click, exactly as the mouse's. A link label is one in the role of a link; it
// is described by nothing, since it has no tooltip and keeps its address as
// data, never shown.

#include <QAccessibleWidget>

namespace tavrelo {

class ClickableLabel;

class AccessibleClickableLabel : public QAccessibleWidget {
public:
    AccessibleClickableLabel(ClickableLabel* label, QAccessible::Role role);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

protected:
    ClickableLabel* label() const;
};

}  // namespace tavrelo
