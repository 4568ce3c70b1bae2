#pragma once
// A page of a tab control as assistive technology sees it: a pane named by
// its tab's caption, so that a screen reader says which page the focus has
// entered when Ctrl+Tab brings another page to the front.

#include <QAccessibleWidget>

class QTabWidget;

namespace tavrelo {

class AccessibleTabPage : public QAccessibleWidget {
public:
    AccessibleTabPage(QWidget* page, QTabWidget* tabs);

    QString text(QAccessible::Text kind) const override;

private:
    QTabWidget* tabs_;
};

// The tab control whose page widget is, if it is one.
QTabWidget* tabsOfPage(QWidget* widget);

}  // namespace tavrelo
