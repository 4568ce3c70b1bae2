#include "text_spots.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>

#include <algorithm>

namespace {

// Labels show "&" as itself; buttons, tabs and boxes take it as a mnemonic,
// drawn as an underline of the letter after it ("&&" shows one "&").
QString shownText(const QWidget* control, const QString& text) {
    if (qobject_cast<const QLabel*>(control))
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The text laid into a rectangle of the control the way the control's
// painting lays it, its line and its ink returned in top's coordinates; room
// is where the control may draw it, the rectangle it is laid in by default.
TextSpot spot(const QWidget* top, const QWidget* control, const QString& name, const QString& text,
              Qt::Alignment alignment, const QRect& layIn, QRect room = {}) {
    const QFontMetrics metrics = control->fontMetrics();
    const QString shown = shownText(control, text);
    const QRect line = QStyle::alignedRect(control->layoutDirection(), alignment,
                                           metrics.size(Qt::TextSingleLine, shown), layIn);
    const QRect ink = metrics.tightBoundingRect(shown).translated(line.left(), line.top() + metrics.ascent());
    if (room.isNull())
        room = layIn;
    const QPoint offset = control->mapTo(top, QPoint(0, 0));
    return {name, text, line.translated(offset), ink.translated(offset), room.translated(offset), control};
}

QString nameOf(const QWidget* control) {
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

void addLabel(std::vector<TextSpot>& spots, const QWidget* top, const QLabel* label) {
    // A label lays its text inside its margins and may draw it up to its edges.
    spots.push_back(
        spot(top, label, nameOf(label), label->text(), label->alignment(), label->contentsRect(), label->rect()));
}

void addGroupBoxTitle(std::vector<TextSpot>& spots, const QWidget* top, const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // Fusion and the Windows styles lay the title at the top of its rectangle;
    // a glyph may reach past it, inside the box.
    spots.push_back(
        spot(top, box, nameOf(box) + " title", box->title(), Qt::AlignLeft | Qt::AlignTop, label, box->rect()));
}

void addTabs(std::vector<TextSpot>& spots, const QWidget* top, const QTabBar* tabs) {
    for (int i = 0; i < tabs->count(); ++i)
        spots.push_back(spot(top, tabs, nameOf(tabs) + " tab " + QString::number(i), tabs->tabText(i),
                             Qt::AlignCenter, tabs->tabRect(i)));
}

void addCheckBox(std::vector<TextSpot>& spots, const QWidget* top, const QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    spots.push_back(spot(top, box, nameOf(box), box->text(), Qt::AlignLeft | Qt::AlignVCenter, contents));
}

void addPushButton(std::vector<TextSpot>& spots, const QWidget* top, const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    spots.push_back(spot(top, button, nameOf(button), button->text(), Qt::AlignCenter, contents));
}

void addComboBox(std::vector<TextSpot>& spots, const QWidget* top, const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.currentText = list->currentText();
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    spots.push_back(spot(top, list, nameOf(list), list->currentText(), Qt::AlignLeft | Qt::AlignVCenter, field));
}

void addLineEdit(std::vector<TextSpot>& spots, const QWidget* top, const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // The edit keeps a small margin of its own inside the style's contents.
    spots.push_back(spot(top, edit, nameOf(edit), edit->text(), Qt::AlignLeft | Qt::AlignVCenter,
                         contents.adjusted(2, 1, -2, -1)));
}

}  // namespace

std::vector<TextSpot> visibleTextSpots(const QWidget* top) {
    std::vector<TextSpot> spots;
    for (const QWidget* control : top->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(top))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            addLabel(spots, top, label);
        else if (const auto* box = qobject_cast<const QGroupBox*>(control))
            addGroupBoxTitle(spots, top, box);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(control))
            addTabs(spots, top, tabs);
        else if (const auto* check = qobject_cast<const QCheckBox*>(control))
            addCheckBox(spots, top, check);
        else if (const auto* button = qobject_cast<const QPushButton*>(control))
            addPushButton(spots, top, button);
        else if (const auto* list = qobject_cast<const QComboBox*>(control))
            addComboBox(spots, top, list);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            addLineEdit(spots, top, edit);
    }
    spots.erase(std::remove_if(spots.begin(), spots.end(), [](const TextSpot& spot) { return spot.text.isEmpty(); }),
                spots.end());
    return spots;
}
