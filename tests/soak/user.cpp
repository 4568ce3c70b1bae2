#include "soak/user.h"

#include "window/main_calc.h"

#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTest>

namespace soak {

namespace {

QLineEdit* fieldOf(TFormTavreloCalculator& window, Field field) {
    return field == Field::Number ? static_cast<QLineEdit*>(window.edNumber)
                                  : static_cast<QLineEdit*>(window.edPercent);
}

// The key a keyboard would report with a character, so that Tab moves the
// focus on as it does for a user; other characters reach the widget as text.
Qt::Key keyOf(QChar character) {
    if (character == u'\t')
        return Qt::Key_Tab;
    if (character == u' ')
        return Qt::Key_Space;
    if (character.isDigit() && character.unicode() < 0x80)
        return static_cast<Qt::Key>(Qt::Key_0 + (character.unicode() - u'0'));
    if (character.unicode() < 0x80 && character.isLetter())
        return static_cast<Qt::Key>(Qt::Key_A + (character.toUpper().unicode() - u'A'));
    return Qt::Key_unknown;
}

// A popup opened by a key (Space on the pattern list) is closed again as a
// user would press Esc, so that it does not swallow the next clicks.
void closePopup() {
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// Each key goes where the focus is at that moment: a Tab typed into a field
// sends the following keys to the next control in the tab order.
void typeText(TFormTavreloCalculator& window, const QString& text) {
    for (const QChar character : text) {
        QWidget* target = window.focusWidget();
        if (!target)
            return;
        QTest::sendKeyEvent(QTest::Click, target, keyOf(character), QString(character), Qt::NoModifier);
        closePopup();
    }
}

void pressKey(QWidget* widget, int key) {
    // Ctrl+Z is the only shortcut among the field keys.
    const auto modifiers = key == Qt::Key_Z ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
    closePopup();
}

// The fields and the options live on the first page, the social links on the
// second: a user clicks the page's tab first when it is not in front.
void bringPageToFront(TFormTavreloCalculator& window, int page) {
    if (window.PAGES->currentIndex() == page)
        return;
    QTabBar* tabs = window.PAGES->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center());
}

constexpr int calculatorPage = 0;
constexpr int internetPage = 1;

}  // namespace

void perform(TFormTavreloCalculator& window, const Action& action) {
    QLineEdit* field = fieldOf(window, action.field);
    const bool onSecondPage = action.kind == ActionKind::ClickLink && action.index >= 2;
    const bool inHeader = action.kind == ActionKind::ClickLink && action.index < 2;
    if (!inHeader)
        bringPageToFront(window, onSecondPage ? internetPage : calculatorPage);
    switch (action.kind) {
    case ActionKind::Type:
        field->setFocus(Qt::MouseFocusReason);
        typeText(window, action.text);
        break;
    case ActionKind::SelectAllAndType:
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        typeText(window, action.text);
        break;
    case ActionKind::Paste:
        QGuiApplication::clipboard()->setText(action.text);
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case ActionKind::PressKey:
        field->setFocus(Qt::MouseFocusReason);
        pressKey(field, action.key);
        break;
    case ActionKind::ChoosePattern:
        window.cbFormat->setFocus(Qt::MouseFocusReason);
        pressKey(window.cbFormat, action.key);
        break;
    case ActionKind::ToggleLanguage:
        QTest::mouseClick(window.cbLanguage, Qt::LeftButton);
        break;
    case ActionKind::ClickResult: {
        tavrelo::ClickableLabel* const results[] = {window.lbl_v1_result, window.lbl_d_minus, window.lbl_d_plus};
        QTest::mouseClick(results[action.index], Qt::LeftButton);
        break;
    }
    case ActionKind::ClickLink: {
        tavrelo::ClickableLabel* const links[] = {window.lblAbout, window.lblHomepage, window.Label2,
                                                  window.Label3,   window.Label4,      window.Label5};
        QTest::mouseClick(links[action.index], Qt::LeftButton);
        break;
    }
    }
}

}  // namespace soak
