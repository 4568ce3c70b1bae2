// The window as assistive technology sees it, through Qt's accessibility
// interfaces: roles, names in both languages, texts, relations, the focus, and
// actions performed as a screen reader performs them. The same interfaces
// reach the desktop's accessibility bus; tests/accessibility drives them there.

#include "expected_links.h"
#include "toolkit/platform/application_title.h"
#include "toolkit/platform/message_box_reporter.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

void collectFocused(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& focused) {
    if (node->state().focused)
        focused.push_back(node);
    for (int index = 0; index < node->childCount(); ++index)
        collectFocused(node->child(index), focused);
}

QAccessibleInterface* findChild(QAccessibleInterface* node, QAccessible::Role role, const QString& name) {
    if (node->role() == role && node->text(QAccessible::Name) == name)
        return node;
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* found = findChild(node->child(index), role, name))
            return found;
    }
    return nullptr;
}

std::string describe(const std::vector<QAccessibleInterface*>& nodes) {
    QStringList described;
    for (const QAccessibleInterface* node : nodes)
        described << QString("role %1 '%2'").arg(node->role()).arg(node->text(QAccessible::Name));
    return described.join(", ").toStdString();
}

class WindowAccessibilityTest : public WindowTest {
protected:
    std::vector<QAccessibleInterface*> focusedObjects() {
        std::vector<QAccessibleInterface*> focused;
        collectFocused(accessible(&window), focused);
        return focused;
    }
    void toggleLanguage() { QTest::mouseClick(window.cbLanguage, Qt::LeftButton); }

    QClipboard* clipboard = QGuiApplication::clipboard();
};

TEST_F(WindowAccessibilityTest, ResultsTellTheirMeaningValueAndSentenceAndCopyWhenPressed) {
    const struct {
        tavrelo::ResultLabel* label;
        const char *english, *russian, *value, *englishSentence, *russianSentence;
    } rows[] = {
        {window.lbl_v1_result, "Percentage of the number", "Процент от числа", "30", "What is 15% of 200",
         "Сколько будет 15% от числа 200"},
        {window.lbl_d_minus, "Number less the percentage", "Число минус процент", "170",
         "Price 200 minus discout 15%", "Цена 200 минус скидка 15% равно"},
        {window.lbl_d_plus, "Number plus the percentage", "Число плюс процент", "230", "Price 200 plus discout 15%",
         "Цена 200 плюс надбавка 15% равно"},
    };
    enter("200", "15");
    for (const bool russian : {false, true}) {
        if (russian)
            toggleLanguage();
        for (const auto& row : rows) {
            SCOPED_TRACE(row.english);
            QAccessibleInterface* result = accessible(row.label);
            EXPECT_EQ(result->role(), QAccessible::Button);
            // A screen reader speaks a label by its name: the name tells the number too.
            EXPECT_EQ(result->text(QAccessible::Name),
                      QString::fromUtf8(russian ? row.russian : row.english) + ": " + row.value);
            EXPECT_EQ(result->text(QAccessible::Value), row.value);
            ASSERT_NE(result->textInterface(), nullptr);
            EXPECT_EQ(result->textInterface()->text(0, result->textInterface()->characterCount()), row.value);
            // The sentence is said as the focus enters its box, and only there.
            EXPECT_EQ(result->parent()->text(QAccessible::Name),
                      QString::fromUtf8(russian ? row.russianSentence : row.englishSentence));
            EXPECT_EQ(result->text(QAccessible::Description), "Click - copy to clipboard");
            EXPECT_TRUE(result->state().focusable);

            QAccessibleActionInterface* actions = result->actionInterface();
            ASSERT_NE(actions, nullptr);
            ASSERT_FALSE(actions->actionNames().isEmpty());
            const QString press = actions->actionNames().front();
            EXPECT_EQ(press, QAccessibleActionInterface::pressAction());
            EXPECT_EQ(actions->localizedActionDescription(press), "Click - copy to clipboard");
            clipboard->setText("old");
            EXPECT_EQ(clipboardChangesBy([&] { actions->doAction(press); }), 1);
            EXPECT_EQ(clipboard->text(), row.value);
        }
    }
}

// A magnifier follows the characters of the centred caption on the screen.
TEST_F(WindowAccessibilityTest, ResultCharactersAreWhereTheyAreShown) {
    showAndActivate();
    enter("200", "15");
    QAccessibleTextInterface* text = accessible(window.lbl_d_minus)->textInterface();
    ASSERT_EQ(text->characterCount(), 3);
    const QRect label(window.lbl_d_minus->mapToGlobal(QPoint(0, 0)), window.lbl_d_minus->size());
    for (int offset = 0; offset < 3; ++offset) {
        const QRect character = text->characterRect(offset);
        EXPECT_TRUE(label.contains(character)) << offset;
        EXPECT_EQ(text->offsetAtPoint(character.center()), offset);
    }
    const QRect caption = text->characterRect(0).united(text->characterRect(2));
    EXPECT_LE(std::abs(caption.center().x() - label.center().x()), 1);
    EXPECT_EQ(text->offsetAtPoint(label.topLeft()), -1);
}

// A screen reader moving through a field or a result by character, word and
// line asks for the text before, at and after the caret; each answer comes at
// once, the ends of the text included (where Qt's own answer for a word never
// returned before Qt 6.11).
TEST_F(WindowAccessibilityTest, TextReadsByCharacterWordAndLineUpToItsEnds) {
    using Boundary = QAccessible::TextBoundaryType;
    enum Where { Before, At, After };
    struct Row {
        Where where;
        Boundary boundary;
        int offset;
        const char* text;
        int start, end;
    };
    const auto expectRows = [](QAccessibleTextInterface* text, const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "where " << row.where << ", boundary " << row.boundary << ", offset "
                                            << row.offset);
            int start = -7;
            int end = -7;
            const QString found = row.where == Before ? text->textBeforeOffset(row.offset, row.boundary, &start, &end)
                                  : row.where == At   ? text->textAtOffset(row.offset, row.boundary, &start, &end)
                                                      : text->textAfterOffset(row.offset, row.boundary, &start, &end);
            EXPECT_EQ(found, row.text);
            EXPECT_EQ(start, row.start);
            EXPECT_EQ(end, row.end);
        }
    };
    window.edNumber->setText("12 345");  // no percent: nothing is calculated
    window.edNumber->setCursorPosition(4);
    expectRows(accessible(window.edNumber)->textInterface(),
               {
                   {At, QAccessible::CharBoundary, 0, "1", 0, 1},
                   {At, QAccessible::CharBoundary, 6, "", -1, -1},
                   {Before, QAccessible::CharBoundary, 6, "5", 5, 6},
                   {Before, QAccessible::CharBoundary, 0, "", -1, -1},
                   {After, QAccessible::CharBoundary, 5, "", -1, -1},
                   {At, QAccessible::WordBoundary, 0, "12", 0, 2},
                   {At, QAccessible::WordBoundary, 1, "12", 0, 2},
                   {At, QAccessible::WordBoundary, 2, " ", 2, 3},
                   {At, QAccessible::WordBoundary, 3, "345", 3, 6},
                   {At, QAccessible::WordBoundary, 6, "", -1, -1},
                   {At, QAccessible::WordBoundary, -1, "", -1, -1},
                   {At, QAccessible::WordBoundary, -2, "345", 3, 6},
                   {Before, QAccessible::WordBoundary, 6, "345", 3, 6},
                   {Before, QAccessible::WordBoundary, 4, " ", 2, 3},
                   {Before, QAccessible::WordBoundary, 1, "", -1, -1},
                   {After, QAccessible::WordBoundary, 0, " ", 2, 3},
                   {After, QAccessible::WordBoundary, 3, "", -1, -1},
                   {After, QAccessible::WordBoundary, 6, "", -1, -1},
                   {At, QAccessible::WordBoundary, 7, "", -1, -1},
                   {Before, QAccessible::WordBoundary, 7, "", -1, -1},
                   {After, QAccessible::WordBoundary, -3, "", -1, -1},
                   {At, QAccessible::SentenceBoundary, 2, "12 345", 0, 6},
                   {At, QAccessible::SentenceBoundary, 6, "", -1, -1},
                   {At, QAccessible::LineBoundary, 0, "12 345", 0, 6},
                   {At, QAccessible::LineBoundary, 6, "12 345", 0, 6},
                   {Before, QAccessible::LineBoundary, 6, "", -1, -1},
                   {After, QAccessible::LineBoundary, 0, "", -1, -1},
                   {At, QAccessible::ParagraphBoundary, 3, "12 345", 0, 6},
                   {At, QAccessible::NoBoundary, 3, "12 345", 0, 6},
               });

    enter("12.45", "100");  // the result "12.45" under "#.##", one word
    expectRows(accessible(window.lbl_v1_result)->textInterface(),
               {
                   {At, QAccessible::WordBoundary, 2, "12.45", 0, 5},
                   {At, QAccessible::WordBoundary, 5, "", -1, -1},
                   {Before, QAccessible::WordBoundary, 5, "12.45", 0, 5},
                   {After, QAccessible::WordBoundary, 0, "", -1, -1},
                   {Before, QAccessible::CharBoundary, 5, "5", 4, 5},
                   {At, QAccessible::LineBoundary, 5, "12.45", 0, 5},
               });

    window.edNumber->clear();
    const std::vector<Row> nothing = {
        {At, QAccessible::CharBoundary, 0, "", -1, -1},     {At, QAccessible::WordBoundary, 0, "", -1, -1},
        {At, QAccessible::LineBoundary, 0, "", -1, -1},     {Before, QAccessible::WordBoundary, 0, "", -1, -1},
        {After, QAccessible::WordBoundary, 0, "", -1, -1},
    };
    expectRows(accessible(window.edNumber)->textInterface(), nothing);
}

TEST_F(WindowAccessibilityTest, LinksAreLinksThatOpenTheirAddressOncePressed) {
    for (const ExpectedLink& link : expectedLinks) {
        SCOPED_TRACE(link.label);
        auto* label = window.findChild<tavrelo::LinkLabel*>(link.label);
        QAccessibleInterface* node = accessible(label);
        EXPECT_EQ(node->role(), QAccessible::Link);
        EXPECT_EQ(node->text(QAccessible::Name), label->text());
        EXPECT_EQ(node->text(QAccessible::Description), "");
        EXPECT_TRUE(node->state().focusable);
        opened.clear();
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(opened, std::vector<QUrl>{QUrl(link.address)});
    }
}

// A field tells no popup, which Orca would announce on entering it, though
// it has a context menu.
TEST_F(WindowAccessibilityTest, EditsAndThePatternListAreLabelledByTheirCaptions) {
    for (QWidget* field : {static_cast<QWidget*>(window.edNumber), static_cast<QWidget*>(window.edPercent)})
        EXPECT_FALSE(accessible(field)->state().hasPopup);

    const auto labelledBy = [](QWidget* control) {
        std::vector<QObject*> labels;
        for (const auto& [label, relation] : accessible(control)->relations(QAccessible::Label))
            labels.push_back(label->object());
        return labels;
    };
    EXPECT_EQ(labelledBy(window.edNumber).front(), window.edNumber->EditLabel());
    EXPECT_EQ(labelledBy(window.edPercent).front(), window.edPercent->EditLabel());
    EXPECT_EQ(labelledBy(window.cbFormat).front(), window.lblFormat);

    const auto labelFor = accessible(window.lblFormat)->relations(QAccessible::Labelled);
    ASSERT_EQ(labelFor.size(), 1);
    EXPECT_EQ(labelFor.front().first->object(), window.cbFormat);
}

// Every way the user toggles the box runs the language switch once, which then
// recalculates once: with an invalid number, one message in the new language.
TEST_F(WindowAccessibilityTest, LanguageSwitchHearsEveryUserToggleOnce) {
    showAndActivate();
    enter("abc", "10");
    const std::function<void()> toggles[] = {
        [this] { QTest::mouseClick(window.cbLanguage, Qt::LeftButton); },
        [this] {
            window.cbLanguage->setFocus(Qt::TabFocusReason);
            QTest::keyClick(window.cbLanguage, Qt::Key_Space);
        },
        [this] { accessible(window.cbLanguage)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); },
        [this] { accessible(window.cbLanguage)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); },
    };
    bool russian = false;
    for (const auto& toggle : toggles) {
        reporter.messages.clear();
        toggle();
        russian = !russian;
        EXPECT_EQ(window.isRussian(), russian);
        EXPECT_EQ(accessible(window.cbLanguage)->state().checked, russian);
        EXPECT_EQ(window.edNumber->accessibleName(), russian ? "Число" : "Number");
        EXPECT_EQ(reporter.messages, std::vector<QString>{russian ? "Введите корретные значения"
                                                                  : "Please input correct values"});
    }
    EXPECT_EQ(accessible(window.cbLanguage)->actionInterface()->actionNames().front(),
              QAccessibleActionInterface::toggleAction());

    reporter.messages.clear();
    window.cbLanguage->setChecked(true);  // a write by the program
    EXPECT_FALSE(window.isRussian());
    EXPECT_TRUE(reporter.messages.empty());
}

// Selecting an item of the closed list, as a screen reader's toggle on a list
// item does, chooses it as the mouse would: a click, then a change, each
// recalculating.
TEST_F(WindowAccessibilityTest, ChoosingAPatternThroughTheListRecalculatesLikeTheMouse) {
    QAccessibleInterface* list = accessible(window.cbFormat);
    const auto choose = [list](const char* pattern) {
        QAccessibleInterface* item = findChild(list, QAccessible::ListItem, pattern);
        ASSERT_NE(item, nullptr) << pattern;
        item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    enter("1", "33.33333");
    choose("#.####");
    EXPECT_EQ(window.cbFormat->currentText(), "#.####");
    EXPECT_EQ(results(), QStringList({".3333", ".6667", "1.3333"}));
    EXPECT_TRUE(findChild(list, QAccessible::ListItem, "#.####")->state().selected);
    EXPECT_FALSE(findChild(list, QAccessible::ListItem, "#.##")->state().selected);

    window.edNumber->setText("abc");
    reporter.messages.clear();
    choose("#.#");
    EXPECT_EQ(reporter.messages.size(), 2u);
    choose("#.#");  // already chosen
    EXPECT_EQ(window.cbFormat->currentText(), "#.#");
    EXPECT_EQ(reporter.messages.size(), 2u);

    window.cbFormat->setCurrentIndex(5);  // by keys, say
    QCoreApplication::processEvents();    // the closed list's items follow once the box is done
    EXPECT_TRUE(findChild(list, QAccessible::ListItem, "#.######")->state().selected);
}

TEST_F(WindowAccessibilityTest, OneObjectReportsTheFocusWherever) {
    showAndActivate();
    const auto expectFocusOn = [this](QAccessible::Role role, const QString& name) {
        const auto focused = focusedObjects();
        ASSERT_EQ(focused.size(), 1u) << describe(focused);
        EXPECT_EQ(focused.front()->role(), role);
        EXPECT_EQ(focused.front()->text(QAccessible::Name), name);
    };
    expectFocusOn(QAccessible::PageTab, "Tavrelo Calculator");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    expectFocusOn(QAccessible::EditableText, "Number");
    for (int stop = 0; stop < 3; ++stop)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    expectFocusOn(QAccessible::Button, "Number less the percentage: ...");

    window.cbFormat->setFocus(Qt::TabFocusReason);
    // As Qt names lists: by their choice on AT-SPI, which tells the caption
    // as the list's label, and by their caption elsewhere.
#ifdef Q_OS_WIN
    expectFocusOn(QAccessible::ComboBox, "Format:");
#else
    expectFocusOn(QAccessible::ComboBox, "#.##");
#endif

    accessible(window.PAGES->tabBar())->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.PAGES->currentWidget(), window.TabSheet2);
    window.Label3->setFocus(Qt::TabFocusReason);
    expectFocusOn(QAccessible::Link, "Googe Plus");
    window.PAGES->tabBar()->setFocus(Qt::BacktabFocusReason);
    expectFocusOn(QAccessible::PageTab, "Internet");
}

// Every way a user chooses a pattern, from the one chosen before: the list
// takes the new choice and the results are rounded by it; the popup's list
// stays behind as the closed list's items, where the chosen item is selected
// and none claims the focus that the list box holds.
struct PatternChoice {
    const char* name;
    const char* from;
    std::function<void(QComboBox*)> choose;
    const char* chosen;
    const char* result;  // of 1 and 33.33333
};

void PrintTo(const PatternChoice& choice, std::ostream* out) {
    *out << choice.name;
}

void openAndPress(QComboBox* list, std::initializer_list<Qt::Key> keys) {
    QTest::keyClick(list, Qt::Key_F4);
    EXPECT_TRUE(list->view()->isVisible()) << "F4 opens the list";
    for (const Qt::Key key : keys)
        QTest::keyClick(list->view(), key);
}

const PatternChoice patternChoices[] = {
    {"DownInTheClosedList", "#.##", [](QComboBox* list) { QTest::keyClick(list, Qt::Key_Down); }, "#.###", ".333"},
    {"UpInTheClosedList", "#.###", [](QComboBox* list) { QTest::keyClick(list, Qt::Key_Up); }, "#.##", ".33"},
    {"OpenDownReturn", "#.###", [](QComboBox* list) { openAndPress(list, {Qt::Key_Down, Qt::Key_Return}); },
     "#.####", ".3333"},
    {"OpenUpReturn", "#.###", [](QComboBox* list) { openAndPress(list, {Qt::Key_Up, Qt::Key_Return}); }, "#.##",
     ".33"},
    {"OpenDownDownReturn", "#.#", [](QComboBox* list) { openAndPress(list, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}); },
     "#.###", ".333"},
    {"OpenReturnKeepsTheChoice", "#.#####", [](QComboBox* list) { openAndPress(list, {Qt::Key_Return}); }, "#.#####",
     ".33333"},
    {"OpenDownEscapeKeepsTheChoice", "#.###", [](QComboBox* list) { openAndPress(list, {Qt::Key_Down, Qt::Key_Escape}); },
     "#.###", ".333"},
    {"Typing", "#.#", [](QComboBox* list) { QTest::keyClicks(list, "#.####"); }, "#.####", ".3333"},
    {"MouseOpensAndClicksAnItem", "#.##",
     [](QComboBox* list) {
         QTest::mouseClick(list, Qt::LeftButton);
         ASSERT_TRUE(list->view()->isVisible()) << "a click opens the list";
         // A release sooner than a double-click after the opening press is
         // taken as the end of that press, not as a click on an item.
         QTest::qWait(QApplication::doubleClickInterval() + 50);
         const QRect item = list->view()->visualRect(list->model()->index(4, 0));
         QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, item.center());
     },
     "#.#####", ".33333"},
    {"AssistiveToolSelectsAnItem", "#.##",
     [](QComboBox* list) {
         QAccessibleInterface* item = findChild(accessible(list), QAccessible::ListItem, "#.#");
         ASSERT_NE(item, nullptr);
         item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
     },
     "#.#", ".3"},
    {"AssistiveToolOpensThenKeys", "#.##",
     [](QComboBox* list) {
         accessible(list)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         ASSERT_TRUE(list->view()->isVisible()) << "pressing opens the list";
         QTest::keyClick(list->view(), Qt::Key_Down);
         QTest::keyClick(list->view(), Qt::Key_Return);
     },
     "#.###", ".333"},
};

class PatternChoiceTest : public WindowTest, public ::testing::WithParamInterface<PatternChoice> {};

TEST_P(PatternChoiceTest, ChoosesWhatTheUserPicked) {
    const PatternChoice& row = GetParam();
    QComboBox* list = window.cbFormat;
    showAndActivate();
    enter("1", "33.33333");
    list->setCurrentIndex(list->findText(row.from));
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();  // as long before as the user likes

    row.choose(list);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); })) << "the list closes";
    QCoreApplication::processEvents();  // the popup has finished closing

    EXPECT_EQ(list->currentText(), row.chosen);
    EXPECT_EQ(window.lbl_v1_result->text(), row.result);
    std::vector<QAccessibleInterface*> focused;
    collectFocused(accessible(list)->child(0), focused);
    EXPECT_TRUE(focused.empty()) << describe(focused);
    QAccessibleInterface* item = findChild(accessible(list), QAccessible::ListItem, row.chosen);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->state().selected);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, PatternChoiceTest, ::testing::ValuesIn(patternChoices),
                         [](const ::testing::TestParamInfo<PatternChoice>& choice) { return choice.param.name; });

// As the user meets it, shown: Qt names a window by the title the window
// system shows, from Qt 6.9.
TEST_F(WindowAccessibilityTest, TheWindowIsAFrameNamedByItsTitle) {
    showAndActivate();
    EXPECT_EQ(accessible(&window)->role(), QAccessible::Window);
    EXPECT_EQ(accessible(&window)->text(QAccessible::Name), "Tavrelo 1.0 Build 05 - 30 May 2012");
    toggleLanguage();
    EXPECT_EQ(accessible(&window)->text(QAccessible::Name), "Таврело 1.0 Build 05 - 30 May 2012");
}

// The application's own box, as the recalculation shows it.
TEST_F(WindowAccessibilityTest, MessageBoxIsAModalAlert) {
    showAndActivate();
    QAccessible::Role role{};
    QAccessible::State state;
    QString name, value;
    bool messageTakesFocus = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QAccessibleInterface* alert = accessible(box);
        role = alert->role();
        state = alert->state();
        name = alert->text(QAccessible::Name);
        value = alert->text(QAccessible::Value);
        // A screen reader reads an alert's labels that cannot take the focus.
        const QAccessibleInterface* message = findChild(alert, QAccessible::StaticText, value);
        messageTakesFocus = message == nullptr || message->state().focusable;
        box->accept();
    });
    tavrelo::MessageBoxReporter().showMessage("Please input correct values");
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_TRUE(state.modal);
    EXPECT_EQ(name, tavrelo::applicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(value, "Please input correct values");
    EXPECT_FALSE(messageTakesFocus);
}

TEST_F(WindowAccessibilityTest, FocusedResultCopiesOnReturnEnterSpaceAndCtrlCOnce) {
    showAndActivate();
    enter("200", "15");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int copies;
    } rows[] = {
        {Qt::Key_Return, Qt::NoModifier, 1}, {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Space, Qt::NoModifier, 1},  {Qt::Key_C, Qt::ControlModifier, 1},
        {Qt::Key_C, Qt::NoModifier, 0},      {Qt::Key_Return, Qt::ShiftModifier, 0},
    };
    window.lbl_d_plus->setFocus(Qt::TabFocusReason);
    for (const auto& row : rows) {
        SCOPED_TRACE(QKeySequence(row.key | row.modifiers).toString().toStdString());
        clipboard->setText("old");
        EXPECT_EQ(clipboardChangesBy([&] { QTest::keyClick(window.lbl_d_plus, row.key, row.modifiers); }), row.copies);
        EXPECT_EQ(clipboard->text(), row.copies ? "230" : "old");
    }

    clipboard->setText("old");
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    EXPECT_EQ(clipboardChangesBy([&] { QApplication::sendEvent(window.lbl_d_plus, &held); }), 0)
        << "a key held down clicks once, on its first press";
}

TEST_F(WindowAccessibilityTest, FocusedLinkOpensOnReturnAndSpaceOnly) {
    showAndActivate();
    window.lblHomepage->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        opened.clear();
        QTest::keyClick(window.lblHomepage, key);
        EXPECT_EQ(opened, std::vector<QUrl>{QUrl("https://www.tavrelo.example/")});
    }
    opened.clear();
    QTest::keyClick(window.lblHomepage, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(opened.empty());
}

TEST_F(WindowAccessibilityTest, AClickLeavesTheFocusWhereItWas) {
    showAndActivate();
    enter("200", "15");
    window.edPercent->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(window.lbl_v1_result, Qt::LeftButton);
    QTest::mouseClick(window.lblAbout, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), window.edPercent);
    EXPECT_EQ(clipboard->text(), "30");
}

// The style's focus frame, all along the label's edge; the label looks as
// before once the keyboard has left.
TEST_F(WindowAccessibilityTest, FocusFrameShowsWhileAResultOrLinkHasTheKeyboard) {
    showAndActivate();
    enter("200", "15");
    for (tavrelo::ClickableLabel* label : {static_cast<tavrelo::ClickableLabel*>(window.lbl_d_minus),
                                           static_cast<tavrelo::ClickableLabel*>(window.lblAbout)}) {
        SCOPED_TRACE(label->objectName().toStdString());
        window.edNumber->setFocus(Qt::TabFocusReason);
        const QImage before = label->grab().toImage();
        label->setFocus(Qt::TabFocusReason);
        const QImage focused = label->grab().toImage();
        window.edNumber->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(label->grab().toImage(), before);

        // Along each side, where a dotted frame (Windows') leaves every other
        // pixel, and a caption that runs to the label's edge may hide a few.
        const QRect edge = label->rect();
        const struct {
            QPoint from, step;
            int length;
        } sides[] = {
            {edge.topLeft(), {1, 0}, edge.width()},
            {edge.bottomLeft(), {1, 0}, edge.width()},
            {edge.topLeft(), {0, 1}, edge.height()},
            {edge.topRight(), {0, 1}, edge.height()},
        };
        for (const auto& side : sides) {
            int changed = 0;
            for (int along = 0; along < side.length; ++along) {
                const QPoint pixel = side.from + side.step * along;
                changed += focused.pixel(pixel) != before.pixel(pixel) ? 1 : 0;
            }
            EXPECT_GE(changed, side.length / 4) << "the side from " << side.from.x() << "," << side.from.y();
        }
    }
}

}  // namespace
