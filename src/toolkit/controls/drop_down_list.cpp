#include "toolkit/controls/drop_down_list.h"

namespace tavrelo {

QModelIndex chosenItem(const QComboBox& list) {
    return list.model()->index(list.currentIndex(), list.modelColumn(), list.rootModelIndex());
}

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {}

void DropDownList::showPopup() {
    emit popupAboutToShow();
    QComboBox::showPopup();
}

}  // namespace tavrelo
