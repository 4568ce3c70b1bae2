// Copying a result and opening a link, by clicks on the real labels.

#include "expected_links.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {

class WindowActionsTest : public WindowTest {
protected:
    void SetUp() override {
        auto* previous = new QMimeData;
        previous->setHtml("<b>old</b>");
        previous->setText("old");
        clipboard->setMimeData(previous);
    }

    QClipboard* clipboard = QGuiApplication::clipboard();
};

TEST_F(WindowActionsTest, ClickCopiesTheCaptionAlone) {
    QTest::mouseClick(window.lbl_v1_result, Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), "...");

    enter("200", "15");
    QTest::mouseClick(window.lbl_d_plus, Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), "230");
    EXPECT_EQ(clipboard->mimeData()->formats(), QStringList{"text/plain"});

    enter("200", "0");
    QTest::mouseClick(window.lbl_v1_result, Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), "");
}

TEST_F(WindowActionsTest, DoubleClickCopiesOnce) {
    enter("200", "15");
    EXPECT_EQ(clipboardChangesBy([this] { doubleClick(window.lbl_d_minus); }), 1);
    EXPECT_EQ(clipboard->text(), "170");
}

TEST_F(WindowActionsTest, ReleaseOutsideTheLabelIsNoClick) {
    enter("200", "15");
    QTest::mousePress(window.lbl_d_plus, Qt::LeftButton);
    QTest::mouseRelease(window.lbl_d_plus, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(clipboard->text(), "old");
}

TEST_F(WindowActionsTest, EveryLinkOpensItsOwnAddress) {
    window.PAGES->setCurrentWidget(window.TabSheet2);
    for (const ExpectedLink& link : expectedLinks) {
        SCOPED_TRACE(link.label);
        auto* label = window.findChild<tavrelo::ClickableLabel*>(link.label);
        ASSERT_NE(label, nullptr);
        opened.clear();
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(opened, std::vector<QUrl>{QUrl(link.address)});
        EXPECT_TRUE(label->toolTip().isEmpty());
    }
}

TEST_F(WindowActionsTest, DoubleClickOpensOnce) {
    doubleClick(window.lblHomepage);
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl("https://www.tavrelo.example/")});
}

}  // namespace
