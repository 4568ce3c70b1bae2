// Qt 6.4 on AT-SPI (seen on 6.4.2 with Orca 43; gone by 6.8.2 with Orca 48):
// a screen reader finds no value for a drop-down list. Orca reads a combo
// box's value from the selected item of the list it holds, which Qt 6.4's
// lists do not tell (Qt's selection interface came with 6.5), or else from
// the combo box's text, which Qt's has none of: entering the list, Orca 43
// said "Format: combo box" and no pattern, and heard no new choice. Qt's own
// combo box interface is private, so this one takes its place with what Qt's
// gives on AT-SPI: a combo box named, and valued, by its chosen item, that
// holds its list of items and opens or closes by its press action; and adds
// the chosen item as its text, with the caret after it. Orca reads the line
// again when the caret moves on an arrow key, which is how it hears a new
// choice: so each new choice moves the caret.

#include "toolkit/accessibility/mends/mends.h"

#include "toolkit/accessibility/character_rect.h"
#include "toolkit/accessibility/read_only_text.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace tavrelo {

namespace {

class DropDownValue : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit DropDownValue(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
            if (!QAccessible::isActive())
                return;
            QAccessibleTextCursorEvent moved(list, static_cast<int>(list->currentText().size()));
            QAccessible::updateAccessibility(&moved);
        });
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        return state;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int cursorPosition() const override { return characterCount(); }
    QRect characterRect(int offset) const override {
        QStyleOptionComboBox option;
        option.initFrom(list());
        const QRect field =
            list()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list());
        return characterRectInLine(*list(), shownText(), offset, field, Qt::AlignLeft | Qt::AlignVCenter);
    }

protected:
    QString shownText() const override { return list()->currentText(); }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* mendDropDownValue(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox") || static_cast<QComboBox*>(object)->isEditable())
        return nullptr;
    return new DropDownValue(static_cast<QComboBox*>(object));
}

}  // namespace tavrelo
