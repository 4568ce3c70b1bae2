// The tab strip of Qt 6.8 and later (see tab_strip.h), which offers, as Qt's
// own strip does from 6.8, the selection interface (AT-SPI's Selection): its
// one selected item is the current tab, and selecting a tab makes it current.

#include "toolkit/accessibility/mends/mends.h"

#include "toolkit/accessibility/mends/interface_for.h"
#include "toolkit/accessibility/mends/tab_strip.h"

#include <QAccessibleSelectionInterface>
#include <QTabBar>

namespace tavrelo {

namespace {

class SelectableTabStrip : public TabStrip, public QAccessibleSelectionInterface {
public:
    using TabStrip::TabStrip;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::SelectionInterface)
            return static_cast<QAccessibleSelectionInterface*>(this);
        return TabStrip::interface_cast(type);
    }

    int selectedItemCount() const override { return bar()->currentIndex() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedItems() const override {
        QList<QAccessibleInterface*> items;
        if (QAccessibleInterface* current = selectedItem(0))
            items.push_back(current);
        return items;
    }
    QAccessibleInterface* selectedItem(int selectionIndex) const override {
        return selectionIndex == 0 && bar()->currentIndex() >= 0 ? child(bar()->currentIndex()) : nullptr;
    }
    bool isSelected(QAccessibleInterface* item) const override { return item && item == selectedItem(0); }
    bool select(QAccessibleInterface* item) override {
        const int index = item ? indexOfChild(item) : -1;
        if (index < 0 || index >= bar()->count())
            return false;
        bar()->setCurrentIndex(index);
        return true;
    }
    // One tab is always current: none can be taken out of the selection.
    bool unselect(QAccessibleInterface*) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }
};

}  // namespace

QAccessibleInterface* mendTabStripFocus(const QString& className, QObject* object) {
    return interfaceFor<SelectableTabStrip, QTabBar>(className, object);
}

}  // namespace tavrelo
