#include "toolkit/controls/drop_down_list.h"

#include <QAbstractItemView>

namespace tavrelo {

QModelIndex chosenItem(const QComboBox& list) {
    return list.model()->index(list.currentIndex(), list.modelColumn(), list.rootModelIndex());
}

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {}

// Before the popup is placed: it lines the current item up with the box.
void DropDownList::showPopup() {
    view()->selectionModel()->setCurrentIndex(chosenItem(*this), QItemSelectionModel::ClearAndSelect);
    QComboBox::showPopup();
}

}  // namespace tavrelo
