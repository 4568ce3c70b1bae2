// Every Qt so far (seen on 6.4.2, 6.8.2 and 6.11.2): a check box's toggle
// action only sets the box's state, as a write by the program does, and
// reports no click, so a handler of the user's clicks misses every toggle
// made by assistive technology. Here the toggle, and the press, is the user's
// click: the box changes state and reports clicked, as for the mouse or
// Space. The rest is what Qt's own check box gives: its caption as its name
// and its checked state.

#include "toolkit/accessibility/mends/mends.h"

#include "toolkit/accessibility/mends/interface_for.h"
#include "toolkit/accessibility/mnemonic_text.h"

#include <QAccessibleWidget>
#include <QCheckBox>

namespace tavrelo {

namespace {

class CheckBoxClickedByActions : public QAccessibleWidget {
public:
    explicit CheckBoxClickedByActions(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && box()->accessibleName().isEmpty())
            return withoutMnemonic(box()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box()->checkState() == Qt::Checked;
        state.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
        state.pressed = box()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction())
            box()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* mendCheckBoxClick(const QString& className, QObject* object) {
    return interfaceFor<CheckBoxClickedByActions, QCheckBox>(className, object);
}

}  // namespace tavrelo
