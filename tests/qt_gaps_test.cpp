// Stock Qt, without the program's mends: each gap that a mend of
// src/toolkit/accessibility/mends is built for, shown on plain Qt widgets.
// A test runs where its mend is built (TAVRELO_MENDS, from CMake, names them) and expects
// the gap: once a Qt no longer has it, the test fails, and the mend is to be
// built for the Qt versions before that one alone. Elsewhere it is skipped.
// The gaps that show only on the desktop's accessibility bus are tested there
// (tests/accessibility/stock_qt_gaps.py).

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[13] = "qt_gap_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

bool built(const char* mend) {
    return QStringLiteral(TAVRELO_MENDS).split(QLatin1Char(' ')).contains(QLatin1String(mend));
}

#define SKIP_UNLESS_BUILT(mend) \
    if (!built(mend))           \
    GTEST_SKIP() << "the mend " mend " is not built for Qt " QT_VERSION_STR

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A window as the calculator's: a tab widget of two pages, a field and a
// drop-down list on the first, shown and active.
class StockWindow : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(tabs);
        tabs->addTab(first, QStringLiteral("First"));
        tabs->addTab(new QWidget, QStringLiteral("Second"));
        auto* fields = new QVBoxLayout(first);
        fields->addWidget(field);
        fields->addWidget(list);
        list->addItems({QStringLiteral("#.#"), QStringLiteral("#.##"), QStringLiteral("#.###")});
        list->setCurrentIndex(1);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    int focusedTabs() {
        QAccessibleInterface* strip = accessible(tabs->tabBar());
        int focused = 0;
        for (int index = 0; index < tabs->count(); ++index)
            focused += strip->child(index)->state().focused ? 1 : 0;
        return focused;
    }

    QWidget window;
    QTabWidget* tabs = new QTabWidget;
    QWidget* first = new QWidget;
    QLineEdit* field = new QLineEdit;
    QComboBox* list = new QComboBox;
};

TEST_F(StockWindow, WindowFrameATopLevelWidgetIsNoWindow) {
    SKIP_UNLESS_BUILT("window_frame");
    EXPECT_EQ(accessible(&window)->role(), QAccessible::Client);
}

TEST_F(StockWindow, TabWidgetFocusTheTabWidgetClaimsItsStripsFocus) {
    SKIP_UNLESS_BUILT("tab_widget_focus");
    tabs->tabBar()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), tabs->tabBar());
    EXPECT_TRUE(accessible(tabs)->state().focused);
}

TEST_F(StockWindow, TabStackThePagesStackIsALayeredPane) {
    SKIP_UNLESS_BUILT("tab_stack");
    EXPECT_EQ(accessible(first->parentWidget())->role(), QAccessible::LayeredPane);
}

TEST_F(StockWindow, TabPagePaneAPageIsAnUnnamedClient) {
    SKIP_UNLESS_BUILT("tab_page_pane");
    EXPECT_EQ(accessible(first)->role(), QAccessible::Client);
    EXPECT_EQ(accessible(first)->text(QAccessible::Name), "");
}

TEST_F(StockWindow, TabStripFocusTheCurrentTabClaimsTheFocusWhereverTheKeyboardIs) {
    SKIP_UNLESS_BUILT("tab_strip_focus");
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(focusedTabs(), 1) << "with the keyboard in the field";
    tabs->tabBar()->setFocus();
    EXPECT_TRUE(accessible(tabs->tabBar())->state().focused && focusedTabs() == 1)
        << "the strip and its tab at once";
}

TEST(StockCheckBox, CheckBoxClickToggleReportsNoClick) {
    SKIP_UNLESS_BUILT("check_box_click");
    QCheckBox box(QStringLiteral("Russian Language"));
    QSignalSpy clicks(&box, &QCheckBox::clicked);
    accessible(&box)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(clicks.count(), 0);
}

TEST(StockMessageBox, MessageBoxModalNoModalState) {
    SKIP_UNLESS_BUILT("message_box_modal");
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavrelo"), QStringLiteral("Please input correct values"),
                    QMessageBox::Ok);
    bool modal = true;
    bool reportsModal = true;
    QTimer::singleShot(0, [&] {
        modal = box.isModal();
        reportsModal = accessible(&box)->state().modal;
        box.accept();
    });
    box.exec();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(reportsModal);
}

// The closed list, once its popup has shown and closed on Escape: its
// current item claims the focus that the list box has, its selected item is
// the one the popup showed last, not the chosen one, and selecting another
// item chooses nothing.
TEST_F(StockWindow, ClosedListSyncTheClosedListClaimsTheFocusShowsNoChoiceAndChoosesNothing) {
    SKIP_UNLESS_BUILT("closed_list_sync");
    list->setFocus();
    list->showPopup();
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !list->view()->isVisible(); }));
    ASSERT_EQ(list->currentIndex(), 1);
    QAccessibleInterface* items = accessible(list)->child(0);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->childCount(), 3);
    EXPECT_TRUE(items->child(2)->state().focused);
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_TRUE(items->child(2)->state().selected);
    EXPECT_FALSE(items->child(1)->state().selected);

    items->child(0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list->currentIndex(), 1);
}

TEST_F(StockWindow, DropDownValueTheListHasNoText) {
    SKIP_UNLESS_BUILT("drop_down_value");
    EXPECT_EQ(accessible(list)->textInterface(), nullptr);
}

// A text whose interface leaves the text at and before an offset to Qt's own
// answers, as Qt's own line edit does.
class PlainText : public QAccessibleTextInterface {
public:
    explicit PlainText(QString text) : text_(std::move(text)) {}

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return text_.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(text_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = -1;
        return {};
    }

private:
    QString text_;
};

// The word at the end of a text is asked for on a thread of its own, which
// is left running where the answer never comes.
TEST(StockText, TextAtEndsTheWordAtTheEndNeverComesAndBeforeTheFirstEndsAtZero) {
    SKIP_UNLESS_BUILT("text_at_ends");
    auto text = std::make_shared<const PlainText>(QStringLiteral("12 345"));
    auto answered = std::make_shared<std::atomic<bool>>(false);
    std::thread([text, answered] {
        int start = 0;
        int end = 0;
        text->textAtOffset(6, QAccessible::WordBoundary, &start, &end);
        *answered = true;
    }).detach();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_FALSE(*answered) << "the word at the end came";

    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textBeforeOffset(1, QAccessible::WordBoundary, &start, &end), "");
    EXPECT_EQ(start, -1);
    EXPECT_EQ(end, 0);
}

}  // namespace
