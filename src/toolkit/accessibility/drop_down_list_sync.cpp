#include "toolkit/accessibility/drop_down_list_sync.h"

#include "toolkit/controls/drop_down_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QEvent>

namespace tavrelo {

DropDownListSync::DropDownListSync(QComboBox* list) : QObject(list), list_(list) {
    list->view()->installEventFilter(this);
    connect(list, &QComboBox::currentIndexChanged, this, &DropDownListSync::showChosenItemLater);
    connect(list, &QComboBox::currentIndexChanged, this, &DropDownListSync::tellChoice);
    connect(list->view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (isClosed())
                    chooseSelectedItem(selected);
            });
    showChosenItem();
}

bool DropDownListSync::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Hide)
        showChosenItemLater();
    return false;
}

// Not while the list box is at work: it reads the item the user chose from
// the list's current item just after hiding the popup, and a search typed
// into the closed list moves the current item and reads it back.
void DropDownListSync::showChosenItemLater() {
    QMetaObject::invokeMethod(this, &DropDownListSync::showChosenItem, Qt::QueuedConnection);
}

bool DropDownListSync::isClosed() const {
    return !list_->view()->isVisible();
}

void DropDownListSync::showChosenItem() {
    if (!isClosed())
        return;
    QItemSelectionModel* items = list_->view()->selectionModel();
    items->select(chosenItem(*list_), QItemSelectionModel::ClearAndSelect);
    items->clearCurrentIndex();
}

// The list reads as its chosen item with the caret after it; a screen reader
// that hears the caret move on an arrow key reads the line again. Qt tells it
// only of a new name, which a screen reader takes as redundant for a combo box.
void DropDownListSync::tellChoice() {
    if (!QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent moved(list_, static_cast<int>(list_->currentText().size()));
    QAccessible::updateAccessibility(&moved);
}

// Selecting in a list that allows one selected item first clears the old
// selection; only the item newly selected counts.
void DropDownListSync::chooseSelectedItem(const QItemSelection& selected) {
    if (selected.indexes().size() != 1)
        return;
    list_->setCurrentIndex(selected.indexes().front().row());
}

}  // namespace tavrelo
