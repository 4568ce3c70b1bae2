#pragma once
// A tab widget as assistive technology sees it: as Qt's own, except that it
// does not report the focus of its tab strip as its own. (QWidget::hasFocus
// follows the focus proxy, so the widget, its strip and a tab all claimed it.)

#include <QAccessibleWidget>

class QTabWidget;

namespace tavrelo {

class AccessibleTabWidget : public QAccessibleWidget {
public:
    explicit AccessibleTabWidget(QTabWidget* tabs);

    QAccessible::State state() const override;
};

}  // namespace tavrelo
