#pragma once
// Every Qt so far (seen on 6.4.2, 6.8.2 and 6.11.2): a tab strip's current
// tab reports the keyboard focus wherever the keyboard is, and the strip
// reports it too while it has the keyboard, so two objects claim the focus at
// once, and with the keyboard in a field a screen reader finds it on the tab.
// Qt's own strip and tabs are private, so this strip takes their place with
// what Qt's give: a page tab list whose children are its tabs (see Tab), then
// its scroll buttons, named by its current tab. The keyboard focus of the
// strip belongs to its current tab, so the strip itself never reports it; and
// since a screen reader passes over the focus event of an object that does
// not report the focus, the window has the current tab's told (see
// CurrentTabFocus).

#include <QAccessibleWidget>

#include <vector>

class QTabBar;

namespace tavrelo {

class TabStrip : public QAccessibleWidget {
public:
    explicit TabStrip(QTabBar* bar);
    ~TabStrip() override;

    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

protected:
    QTabBar* bar() const;

private:
    mutable std::vector<QAccessible::Id> tabs_;  // made when first asked for
};

}  // namespace tavrelo
