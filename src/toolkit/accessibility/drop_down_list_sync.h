#pragma once
// Keeps the item list of a closed drop-down list in step with its chosen item.
// Assistive technology reaches the items through that list even while it is
// closed: there the chosen item is the list's one selected item, selecting
// another item chooses it exactly as the mouse would (the list reports a
// changed index), and no item reports the keyboard focus, which the list box
// itself holds. (Qt leaves the closed list as the popup left it: a selection
// there chose nothing, and the last item the popup showed kept the focus.)
// It also tells assistive technology of each new choice.
// It lives as long as the list box.

#include <QObject>

class QComboBox;
class QItemSelection;

namespace tavrelo {

class DropDownListSync : public QObject {
    Q_OBJECT

public:
    explicit DropDownListSync(QComboBox* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isClosed() const;
    void showChosenItemLater();
    void showChosenItem();
    void tellChoice();
    void chooseSelectedItem(const QItemSelection& selected);

    QComboBox* list_;
};

}  // namespace tavrelo
