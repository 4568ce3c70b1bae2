#pragma once
// A drop-down list that tells when its popup is about to show, before the
// popup is placed and its list takes the keyboard.

#include <QComboBox>

namespace tavrelo {

// Where the list's chosen item is in its model.
QModelIndex chosenItem(const QComboBox& list);

class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    void popupAboutToShow();
};

}  // namespace tavrelo
