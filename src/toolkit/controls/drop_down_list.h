#pragma once
// A drop-down list whose popup always opens on the chosen item, highlighted,
// so that Down, Up and Return in the open list move from and choose relative
// to what the user had chosen, whatever the list's item view was last left
// pointing at (the closed list's view keeps no current item; see
// DropDownListSync). Qt 6.4 set the view's current item on opening; later
// versions set it only when the choice changes.

#include <QComboBox>

namespace tavrelo {

// Where the list's chosen item is in its model.
QModelIndex chosenItem(const QComboBox& list);

class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);

    void showPopup() override;
};

}  // namespace tavrelo
