#pragma once
// A top-level window as assistive technology sees it: a frame named by its
// title, unless it has an accessible name of its own. (From Qt 6.9 on, Qt
// names a window by the title its platform window shows, and a window that
// has none yet, or a platform that keeps none, goes unnamed.)

#include <QAccessibleWidget>

namespace tavrelo {

class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window);

    QString text(QAccessible::Text kind) const override;
};

}  // namespace tavrelo
