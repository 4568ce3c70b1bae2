#pragma once
// A drop-down list as assistive technology sees it: a combo box named, and
// valued, by its chosen item, labelled by its caption, holding its list of
// items, and opened or closed by its press action, as Qt's own. Its chosen
// item is also its text, with the caret after it: Orca reads a combo box's
// value from a list that tells its selected item, which Qt 6.4's lists do not
// tell, or else from the combo box's text; and it reads the line again when
// the caret moves on an arrow key, which is how it hears a new choice (see
// DropDownListSync).

#include "toolkit/accessibility/read_only_text.h"

#include <QAccessibleWidget>

class QComboBox;

namespace tavrelo {

class AccessibleDropDownList : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit AccessibleDropDownList(QComboBox* list);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& action) const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int cursorPosition() const override;
    QRect characterRect(int offset) const override;

protected:
    QString shownText() const override;

private:
    QComboBox* list() const;
};

}  // namespace tavrelo
