#pragma once
// A message box as assistive technology sees it: an alert named by its
// caption, whose value and description are its message, and which reports
// itself modal while it blocks the windows behind it. (Qt's own reports no
// modal state.) A screen reader reads an alert's description after its name;
// Orca 51 reads nothing else there, for it passes over a label that can take
// the focus, as the box's message label can (its text selects by mouse).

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
