#include "toolkit/accessibility/mends/closed_list_sync.h"

#include "toolkit/controls/drop_down_list.h"

#include <QAbstractItemView>
#include <QEvent>

namespace tavrelo {

ClosedListSync::ClosedListSync(DropDownList* list) : QObject(list), list_(list) {
    list->view()->installEventFilter(this);
    connect(list, &QComboBox::currentIndexChanged, this, &ClosedListSync::showChosenItemLater);
    connect(list, &DropDownList::popupAboutToShow, this, &ClosedListSync::makeChosenItemCurrent);
    connect(list->view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (isClosed())
                    chooseSelectedItem(selected);
            });
    showChosenItem();
}

bool ClosedListSync::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Hide)
        showChosenItemLater();
    return false;
}

// Not while the list box is at work: it reads the item the user chose from
// the list's current item just after hiding the popup, and a search typed
// into the closed list moves the current item and reads it back.
void ClosedListSync::showChosenItemLater() {
    QMetaObject::invokeMethod(this, &ClosedListSync::showChosenItem, Qt::QueuedConnection);
}

bool ClosedListSync::isClosed() const {
    return !list_->view()->isVisible();
}

void ClosedListSync::showChosenItem() {
    if (!isClosed())
        return;
    QItemSelectionModel* items = list_->view()->selectionModel();
    items->select(chosenItem(*list_), QItemSelectionModel::ClearAndSelect);
    items->clearCurrentIndex();
}

void ClosedListSync::makeChosenItemCurrent() {
    list_->view()->selectionModel()->setCurrentIndex(chosenItem(*list_), QItemSelectionModel::ClearAndSelect);
}

// Selecting in a list that allows one selected item first clears the old
// selection; only the item newly selected counts.
void ClosedListSync::chooseSelectedItem(const QItemSelection& selected) {
    if (selected.indexes().size() != 1)
        return;
    list_->setCurrentIndex(selected.indexes().front().row());
}

}  // namespace tavrelo
