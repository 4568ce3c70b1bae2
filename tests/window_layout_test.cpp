// The window as it starts and as it looks: state right after creation,
// geometry rules that hold through language changes, keyboard order.

#include "text_spots.h"
#include "window_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using WindowLayoutTest = WindowTest;

TEST_F(WindowLayoutTest, StartsOnTheCalculatorPageInEnglishWithoutResults) {
    EXPECT_EQ(window.PAGES->currentWidget(), window.TabSheet1);
    EXPECT_EQ(window.windowTitle(), "Tavrelo 1.0 Build 05 - 30 May 2012");
    EXPECT_EQ(window.lblTitle->text(), "Tavrelo");
    EXPECT_EQ(window.lblHomepage->text(), "www.tavrelo.example");
    EXPECT_EQ(window.Label5->text(), "Tavrelo Converter - Таврело Конвертер");
    EXPECT_FALSE(window.isRussian());
    EXPECT_FALSE(window.cbLanguage->isChecked());
    EXPECT_EQ(window.cbFormat->currentText(), "#.##");
    EXPECT_EQ(window.cbFormat->count(), 6);
    EXPECT_EQ(results(), QStringList({"...", "...", "..."}));
    EXPECT_TRUE(window.edNumber->text().isEmpty());
    EXPECT_TRUE(window.edPercent->text().isEmpty());
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_TRUE(reporter.errors.empty());
}

TEST_F(WindowLayoutTest, FixedSizeWithoutMaximiseCentredOnTheWorkArea) {
    showAndActivate();
    EXPECT_EQ(window.size(), QSize(549, 461));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_EQ(frame.x(), workArea.x() + (workArea.width() - frame.width()) / 2);
    EXPECT_EQ(frame.y(), workArea.y() + (workArea.height() - frame.height()) / 2);
    EXPECT_EQ(window.Shape1->geometry(), QRect(0, 0, 549, 65));
}

TEST_F(WindowLayoutTest, RightAlignedLabelKeepsItsRightEdge) {
    const QRect english = window.lblFormat->geometry();
    QTest::mouseClick(window.cbLanguage, Qt::LeftButton);
    const QRect russian = window.lblFormat->geometry();
    EXPECT_NE(russian.width(), english.width());
    EXPECT_EQ(russian.right(), english.right());
    EXPECT_LT(russian.right(), window.cbFormat->x());
}

TEST_F(WindowLayoutTest, EditLabelsSitThreePixelsAboveTheirEdits) {
    for (const bool russian : {false, true}) {
        if (window.cbLanguage->isChecked() != russian)
            QTest::mouseClick(window.cbLanguage, Qt::LeftButton);
        for (const auto* edit : {window.edNumber, window.edPercent}) {
            const QRect label = edit->EditLabel()->geometry();
            EXPECT_EQ(label.x(), edit->x());
            EXPECT_EQ(label.y() + label.height() + 3, edit->y());
            EXPECT_EQ(edit->EditLabel()->parentWidget(), window.gbSource);
            EXPECT_EQ(label.width(), edit->EditLabel()->sizeHint().width()) << "russian " << russian;
        }
    }
}

// The pages are built before they join the window, in the desktop's font;
// found where that font is not the one Tahoma falls back to.
TEST(WindowLayout, LabelsFitTheirCaptionsWhateverTheDesktopsFont) {
    const QFont desktops = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 20, QFont::Bold));
    RecordingReporter reporter;
    TFormTavreloCalculator window(reporter, [](const QUrl&) {});
    window.show();
    for (const auto* label : window.findChildren<tavrelo::CaptionLabel*>()) {
        if (label->autoSize() && label->isVisible()) {
            EXPECT_EQ(label->size(), label->sizeHint()) << label->text().toStdString();
        }
    }
    EXPECT_EQ(window.edNumber->EditLabel()->font().family(), "Tahoma");
    QApplication::setFont(desktops);
}

// Each line edit is built with its own font lent to the application; message
// boxes and tooltips afterwards are in the desktop's.
TEST(WindowLayout, LeavesTheApplicationInTheDesktopsFont) {
    const QFont desktops = QApplication::font();
    RecordingReporter reporter;
    TFormTavreloCalculator window(reporter, [](const QUrl&) {});
    EXPECT_EQ(QApplication::font(), desktops);
    QMessageBox box;
    EXPECT_EQ(box.font(), desktops);
    EXPECT_EQ(window.cbFormat->font().family(), "Tahoma");
    EXPECT_EQ(window.cbFormat->font().pixelSize(), 11);
}

TEST_F(WindowLayoutTest, ResultLabelsFillTheirBoxesAndCentre) {
    showAndActivate();
    enter("123456789", "1");
    for (const auto* result : {window.lbl_v1_result, window.lbl_d_minus, window.lbl_d_plus}) {
        EXPECT_EQ(result->geometry(), result->parentWidget()->contentsRect());
        EXPECT_EQ(result->alignment(), Qt::AlignCenter);
        EXPECT_EQ(result->font().pixelSize(), 27);
        EXPECT_EQ(result->toolTip(), "Click - copy to clipboard");
    }
}

TEST_F(WindowLayoutTest, FontsOfTheDefinition) {
    window.ensurePolished();
    const struct {
        const QWidget* widget;
        int pixelSize;
        bool bold, underline;
    } rows[] = {
        {&window, 11, false, false},          {window.lblTitle, 16, false, false},
        {window.Label1, 21, false, false},     {window.lblAbout, 11, true, false},
        {window.lblHomepage, 11, false, true}, {window.edNumber, 16, false, false},
        {window.edPercent->EditLabel(), 16, false, false},
        {window.gbSource, 16, false, false},   {window.cbFormat, 11, false, false},
        {window.Label5, 11, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.widget->objectName().toStdString());
        EXPECT_EQ(row.widget->font().family(), "Tahoma");
        EXPECT_EQ(row.widget->font().pixelSize(), row.pixelSize);
        EXPECT_EQ(row.widget->font().bold(), row.bold);
        EXPECT_EQ(row.widget->font().underline(), row.underline);
    }
}

// A group box's frame as a grab shows it: the rows and columns where a
// line stands out from what is behind the box, read along the box's right
// edge just inside its corners and along its foot just above its bottom.
struct FrameLines {
    std::vector<int> rows;
    std::vector<int> columns;
};

bool standsOut(const QColor& pixel, const QColor& behind) {
    return largestChannelDifference(pixel.rgb(), behind.rgb()) >= 12;
}

FrameLines frameLines(const QImage& grab, const QRect& box) {
    const int column = box.right() - 4;
    const QColor behind = grab.pixelColor(column, box.top());  // right of the title: nothing drawn there
    FrameLines lines;
    for (int y = box.top(); y <= box.bottom(); ++y)
        if (standsOut(grab.pixelColor(column, y), behind))
            lines.rows.push_back(y);
    const int row = box.bottom() - 3;
    for (int x = box.left(); x <= box.right(); ++x)
        if (standsOut(grab.pixelColor(x, row), behind))
            lines.columns.push_back(x);
    return lines;
}

// Each frame is a line round the box below its title: its top between the
// title and everything in the box, the other three on the box's own edges,
// and no text nor control of the box crossed by any of them. In both
// languages, with long results, on both pages, in a light and a dark palette.
TEST_F(WindowLayoutTest, GroupFramesRunBetweenTheirTitlesAndTheirContents) {
    // Other styles draw the frames themselves, each in its own way: Windows'
    // own runs the top line through the title's middle.
    if (window.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the style draws the frames: " << window.style()->name().toStdString();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor("#222020"));
    dark.setColor(QPalette::WindowText, QColor("#ffffff"));
    showAndActivate();
    enter("-123456789012.5", "33.333");
    for (const QPalette& palette : {window.palette(), dark}) {
        window.setPalette(palette);
        for (const bool russian : {false, true}) {
            if (window.cbLanguage->isChecked() != russian)
                QTest::mouseClick(window.cbLanguage, Qt::LeftButton);
            for (QWidget* page : {window.TabSheet1, window.TabSheet2}) {
                window.PAGES->setCurrentWidget(page);
                const QImage grab = window.grab().toImage();
                const std::vector<TextSpot> texts = visibleTextSpots(&window);
                for (const auto* box : page->findChildren<QGroupBox*>()) {
                    SCOPED_TRACE(box->objectName().toStdString() + (russian ? ", Russian" : ", English") +
                                 (palette == dark ? ", dark" : ", light"));
                    EXPECT_TRUE(page->rect().contains(box->geometry())) << "the whole box shows on its page";
                    const QRect onWindow(box->mapTo(&window, QPoint(0, 0)), box->size());
                    const FrameLines lines = frameLines(grab, onWindow);
                    ASSERT_EQ(lines.rows.size(), 2U) << "a top and a bottom line";
                    EXPECT_EQ(lines.rows.back(), onWindow.bottom());
                    EXPECT_EQ(lines.columns, (std::vector<int>{onWindow.left(), onWindow.right()}));

                    const QRect frame(QPoint(onWindow.left(), lines.rows.front()), onWindow.bottomRight());
                    const QRect inside = frame.adjusted(1, 1, -1, -1);
                    for (const TextSpot& text : texts) {
                        if (text.control == box) {
                            EXPECT_LT(text.ink.bottom(), frame.top()) << "the title";
                        } else if (box->isAncestorOf(text.control)) {
                            EXPECT_TRUE(inside.contains(text.ink)) << text.name.toStdString();
                        }
                    }
                    for (const QWidget* control : box->findChildren<QWidget*>()) {
                        if (control->isVisible() && !qobject_cast<const QLabel*>(control)) {
                            EXPECT_TRUE(inside.contains(QRect(control->mapTo(&window, QPoint(0, 0)), control->size())))
                                << control->objectName().toStdString();
                        }
                    }
                }
            }
        }
    }
}

// The controls' own styles wrap the application's, whichever it is now: on
// Windows 10, dark mode puts Fusion in place of the system's style while the
// window is open, and back again.
TEST_F(WindowLayoutTest, ControlsFollowAChangeOfTheApplicationsStyle) {
    const QString desktops = QApplication::style()->name();
    for (const char* name : {"Windows", "Fusion"}) {
        QApplication::setStyle(name);
        for (const QWidget* control :
             std::initializer_list<const QWidget*>{window.edNumber, window.cbFormat, window.gbSource}) {
            const auto* own = qobject_cast<const QProxyStyle*>(control->style());
            ASSERT_NE(own, nullptr) << control->objectName().toStdString();
            EXPECT_EQ(own->baseStyle()->name(), QApplication::style()->name()) << control->objectName().toStdString();
        }
    }
    QApplication::setStyle(desktops);
}

// Tab stops on each page, from the tab strip round to it again: the page's
// controls in reading order, then the two links of the header.
TEST_F(WindowLayoutTest, FocusStartsOnTheTabsAndTabGoesRoundEachPage) {
    showAndActivate();
    QWidget* const tabs = window.PAGES->tabBar();
    EXPECT_EQ(QApplication::focusWidget(), tabs);
    const std::vector<QWidget*> calculator = {window.edNumber,    window.edPercent, window.lbl_v1_result,
                                              window.lbl_d_minus, window.lbl_d_plus, window.cbLanguage,
                                              window.cbFormat,    window.lblAbout,  window.lblHomepage,
                                              tabs};
    const std::vector<QWidget*> internet = {window.Label2,   window.Label3,      window.Label4, window.Label5,
                                            window.lblAbout, window.lblHomepage, tabs};
    for (const auto& [page, stops] : {std::pair{window.TabSheet1, calculator}, std::pair{window.TabSheet2, internet}}) {
        window.PAGES->setCurrentWidget(page);
        for (QWidget* next : stops) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next) << page->objectName().toStdString() << " expected "
                                                         << next->objectName().toStdString();
        }
    }
}

}  // namespace
