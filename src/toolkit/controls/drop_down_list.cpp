#include "toolkit/controls/drop_down_list.h"

#include <QAbstractItemView>

namespace tavrelo {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {}

// Before the popup is placed: it lines the current item up with the box.
void DropDownList::showPopup() {
    const QModelIndex chosen = model()->index(currentIndex(), modelColumn(), rootModelIndex());
    view()->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    QComboBox::showPopup();
}

}  // namespace tavrelo
