// Every Qt so far (seen on 6.4.2, 6.8.2 and 6.11.2): a message box reports no
// modal state while it blocks the windows behind it, so a screen reader does
// not tell that nothing else can be reached until it is closed. The rest is
// what Qt's own message box gives: an alert named by its caption, or by its
// message where it has none, whose value is its message.

#include "toolkit/accessibility/mends/mends.h"

#include "toolkit/accessibility/mends/interface_for.h"

#include <QAccessibleWidget>
#include <QMessageBox>

namespace tavrelo {

namespace {

class ModalMessageBox : public QAccessibleWidget {
public:
    explicit ModalMessageBox(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value || (kind == QAccessible::Name && QAccessibleWidget::text(kind).isEmpty()))
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = box()->isModal();
        return state;
    }

private:
    QMessageBox* box() const { return static_cast<QMessageBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* mendMessageBoxModal(const QString& className, QObject* object) {
    return interfaceFor<ModalMessageBox, QMessageBox>(className, object);
}

}  // namespace tavrelo
