#pragma once
// One tab of a tab strip (see TabStrip): a page tab named by its caption,
// selected while it is the current tab, and focused only while it is current
// and the strip has the keyboard. Its press action makes it the current tab.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QTabBar;

namespace tavrelo {

class Tab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Tab(QTabBar* bar, int index);

    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QTabBar* bar() const;

    // Held as a widget: a bar's destruction ends its tabs' interfaces from
    // QWidget's destructor, when it is a QTabBar no more.
    QPointer<QWidget> barWidget_;
    int index_;
};

}  // namespace tavrelo
