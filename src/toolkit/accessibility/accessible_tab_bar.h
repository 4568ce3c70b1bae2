#pragma once
// A tab strip as assistive technology sees it: a page tab list whose children
// are its tabs (see AccessibleTab), then its scroll buttons. The keyboard focus
// of the strip belongs to its current tab, so the list itself never reports it.

#include <QAccessibleWidget>

#include <vector>

class QTabBar;

namespace tavrelo {

class AccessibleTabBar : public QAccessibleWidget {
public:
    explicit AccessibleTabBar(QTabBar* bar);
    ~AccessibleTabBar() override;

    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

private:
    QTabBar* bar() const;

    mutable std::vector<QAccessible::Id> tabs_;  // made when first asked for
};

}  // namespace tavrelo
