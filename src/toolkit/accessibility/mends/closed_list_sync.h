#pragma once
// Every Qt so far (seen on 6.4.2, 6.8.2 and 6.11.2): assistive technology
// reaches the item list of a drop-down list through the list box even while
// the list is closed, and there
// - the list's current item reports the keyboard focus, which the list box
//   itself holds: two objects claim it, and Orca 51 read the window's first
//   focus as that item ("Options, combo box, #.##");
// - selecting an item, as a screen reader's toggle on an item does, chooses
//   nothing;
// - the selected item is the one the popup last showed, chosen or not (after
//   Escape, not), and on Qt 6.4 none before the first popup, where it should
//   be the chosen item.
// This keeps the closed list in step with the chosen item: the chosen item is
// its one selected item, no item is current, and selecting another item
// chooses it exactly as the mouse would (the list reports a changed index).
// The popup's list needs the chosen item current, so that it opens lined up
// on it and the arrow keys move from it: it is made current again as the
// popup opens (Qt before 6.8 did that itself).
// It lives as long as the list box.

#include <QObject>

class QItemSelection;

namespace tavrelo {

class DropDownList;

class ClosedListSync : public QObject {
    Q_OBJECT

public:
    explicit ClosedListSync(DropDownList* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isClosed() const;
    void showChosenItemLater();
    void showChosenItem();
    void makeChosenItemCurrent();
    void chooseSelectedItem(const QItemSelection& selected);

    DropDownList* list_;
};

}  // namespace tavrelo
