#pragma once
// A check box as assistive technology sees it. Its toggle action, and a press,
// is the user's click: the box changes state and reports clicked, exactly as
// for the mouse or Space. (Qt's own interface only sets the state, which the
// program cannot tell from a write of its own, so a handler of clicks missed
// every toggle made by assistive technology.)

#include <QAccessibleWidget>

class QCheckBox;

namespace tavrelo {

class AccessibleCheckBox : public QAccessibleWidget {
public:
    explicit AccessibleCheckBox(QCheckBox* box);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    QCheckBox* box() const;
};

}  // namespace tavrelo
