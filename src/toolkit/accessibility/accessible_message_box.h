#pragma once
// A message box as assistive technology sees it: an alert named by its
// caption, whose value is its message, and which reports itself modal while
// it blocks the windows behind it. (Qt's own reports no modal state.)

#include <QAccessibleWidget>

class QMessageBox;

namespace tavrelo {

class AccessibleMessageBox : public QAccessibleWidget {
public:
    explicit AccessibleMessageBox(QMessageBox* box);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

private:
    QMessageBox* box() const;
};

}  // namespace tavrelo
