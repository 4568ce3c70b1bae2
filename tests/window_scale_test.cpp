// The window at the scale it runs at (QT_SCALE_FACTOR: ctest runs this at
// 100, 125, 150 and 200 %): drawn at the screen's full resolution, and with
// the longest results and sentences in either language, every text inside its
// own control and clear of every other text and control.

#include "text_spots.h"
#include "toolkit/controls/readable_colour.h"
#include "toolkit/platform/own_frame.h"
#include "window_fixture.h"

#include <QApplication>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

class WindowScaleTest : public WindowTest {
protected:
    void SetUp() override { showAndActivate(); }

    void setRussian(bool russian) {
        if (window.cbLanguage->isChecked() != russian)
            QTest::mouseClick(window.cbLanguage, Qt::LeftButton);
    }
};

// What the window shows of the control: its rectangle cut by every parent's,
// in the window's coordinates.
QRect visibleRect(const QWidget* control, const QWidget* top) {
    QRect visible(control->mapTo(top, QPoint(0, 0)), control->size());
    for (const QWidget* parent = control->parentWidget(); parent && parent != top; parent = parent->parentWidget())
        visible &= QRect(parent->mapTo(top, QPoint(0, 0)), parent->size());
    return visible & top->rect();
}

// x, y, width x height: enough to tell by how much a text misses its room.
std::string describe(const QRect& rect) {
    return std::to_string(rect.x()) + ", " + std::to_string(rect.y()) + ", " + std::to_string(rect.width()) + " x " +
           std::to_string(rect.height());
}

bool related(const QWidget* a, const QWidget* b) {
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// Controls that show something of their own; containers are left to the
// texts inside them, and the header's band is there to be drawn over.
bool isLeafControl(const QWidget* widget) {
    if (widget->inherits("tavrelo::BandShape"))
        return false;
    return widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() ||
           widget->inherits("QComboBox") || widget->inherits("QLineEdit");
}

void expectEveryTextFitsAndStandsClear(TFormTavreloCalculator& window, const std::string& situation) {
    const std::vector<TextSpot> spots = visibleTextSpots(&window);
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (const TextSpot& spot : spots) {
        SCOPED_TRACE(situation + ", " + spot.name.toStdString() + " \"" + spot.text.toStdString() + "\"");
        if (spot.control->inherits("QLineEdit")) {
            // What is typed may be longer than the edit, which scrolls it; its
            // glyphs must still fit the edit's height.
            EXPECT_GE(spot.ink.top(), spot.room.top()) << describe(spot.ink) << " in " << describe(spot.room);
            EXPECT_LE(spot.ink.bottom(), spot.room.bottom()) << describe(spot.ink) << " in " << describe(spot.room);
            continue;
        }
        EXPECT_TRUE(spot.room.contains(spot.ink))
            << "clipped by its own control: " << describe(spot.ink) << " in " << describe(spot.room);
        EXPECT_TRUE(visibleRect(spot.control, &window).contains(spot.ink))
            << "cut off by a parent: " << describe(spot.ink) << " in " << describe(visibleRect(spot.control, &window));
        for (const TextSpot& other : spots) {
            if (&other != &spot && other.control != spot.control) {
                EXPECT_FALSE(spot.ink.intersects(other.ink)) << "overlaps " << other.name.toStdString();
            }
        }
        for (const QWidget* control : controls) {
            if (control->isVisibleTo(&window) && isLeafControl(control) && !related(control, spot.control)) {
                EXPECT_FALSE(spot.ink.intersects(visibleRect(control, &window)))
                    << "lies over " << control->objectName().toStdString();
            }
        }
    }
}

TEST_F(WindowScaleTest, DrawnAtTheScreensResolution) {
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    const double expected = scale ? std::atof(scale) : 1.0;
    EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), expected);
    const QPixmap grab = window.grab();
    EXPECT_DOUBLE_EQ(grab.devicePixelRatio(), expected) << "not a smaller picture blown up";
    EXPECT_NEAR(grab.width(), 549 * expected, 1);
    EXPECT_NEAR(grab.height(), 461 * expected, 1);
    EXPECT_EQ(window.size(), QSize(549, 461)) << "the layout itself does not change";
}

using Boxes = std::vector<std::pair<const QWidget*, QRect>>;  // boxes in their controls' coordinates

// Calls check(x, y, inward) with the outermost screen pixel each box touches
// on each side, at a quarter, half and three quarters of its length, and the
// step inwards from it; expects each answer true.
template <typename Check>
void expectOnEverySide(const QWidget& window, qreal scale, const Boxes& boxes, Check check) {
    for (const auto& [control, local] : boxes) {
        const QRectF box(local.translated(control->mapTo(&window, QPoint(0, 0))));
        const int left = int(std::floor(box.left() * scale)), right = int(std::ceil(box.right() * scale)) - 1;
        const int top = int(std::floor(box.top() * scale)), bottom = int(std::ceil(box.bottom() * scale)) - 1;
        for (const double along : {0.25, 0.5, 0.75}) {
            SCOPED_TRACE(control->objectName().toStdString() + " at " + std::to_string(along));
            const int x = int((box.left() + along * box.width()) * scale);
            const int y = int((box.top() + along * box.height()) * scale);
            EXPECT_TRUE(check(left, y, QPoint(1, 0))) << "left";
            EXPECT_TRUE(check(right, y, QPoint(-1, 0))) << "right";
            EXPECT_TRUE(check(x, top, QPoint(0, 1))) << "top";
            EXPECT_TRUE(check(x, bottom, QPoint(0, -1))) << "bottom";
        }
    }
}

// Each box keeps its whole outline, each side standing out 3:1 from the
// window within the box's first pixels.
void expectWholeOutlines(QWidget& window, const Boxes& boxes) {
    const QImage grab = window.grab().toImage();
    const qreal scale = grab.devicePixelRatio();
    const QColor background = window.palette().color(QPalette::Window);
    expectOnEverySide(window, scale, boxes, [&](int x, int y, QPoint inward) {
        for (int pixels = 0; pixels <= std::ceil(scale); ++pixels)
            if (tavrelo::contrastRatio(grab.pixelColor(QPoint(x, y) + inward * pixels), background) >=
                tavrelo::kEdgeContrast)
                return true;
        return false;
    });
}

// Whether two colours are one to the eye: a style's gradients step by a
// shade or two from pixel to pixel.
bool sameShade(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) <= 4;
}

// Where the base style draws a frame of its own under the outline, none of
// it shows beside the outline: the window's colour lies just outside it and
// the box's own colour just inside, but under the top edge, where Fusion
// shades the box's first pixel. At 125 and 150 % Fusion's frame, a logical
// pixel wide, showed as a second, fainter line beside the outline of whole
// screen pixels.
void expectNoSecondLine(QWidget& window, const Boxes& boxes) {
    const QImage grab = window.grab().toImage();
    const qreal scale = grab.devicePixelRatio();
    const QColor background = window.palette().color(QPalette::Window);
    expectOnEverySide(window, scale, boxes, [&](int x, int y, QPoint inward) {
        QPoint pixel(x, y);
        if (sameShade(grab.pixelColor(pixel), background))  // shared with what lies outside, which painted it
            pixel += inward;
        if (!sameShade(grab.pixelColor(pixel - inward), background))
            return false;
        for (int pixels = 0; pixels <= 2 * std::ceil(scale) &&
                             tavrelo::contrastRatio(grab.pixelColor(pixel), background) >= tavrelo::kEdgeContrast;
             ++pixels)
            pixel += inward;
        return inward == QPoint(0, 1) || sameShade(grab.pixelColor(pixel), grab.pixelColor(pixel + inward));
    });
}

// What is typed into the fields and chosen from the list starts clear of the
// box's edge: past its first pixel, with a pixel between (Fusion leaves two
// before the "1" of Cantarell, Breeze's list none).
void expectTextsClearOfTheirEdges(TFormTavreloCalculator& window) {
    window.edPercent->setText(QStringLiteral("7"));
    window.edNumber->setText(QStringLiteral("1"));
    for (const TextSpot& spot : visibleTextSpots(&window)) {
        if (spot.control != window.edNumber && spot.control != window.edPercent && spot.control != window.cbFormat)
            continue;
        const QRect box(spot.control->mapTo(&window, QPoint(0, 0)), spot.control->size());
        EXPECT_GE(spot.ink.left() - box.left(), 2) << spot.name.toStdString() << " \"" << spot.text.toStdString()
                                                   << "\" starts on its edge";
    }
}

// The boxes the user types into, checks and chooses from keep their whole
// outline at every scale: at 150 % the number field once lost its left and
// top edges.
TEST_F(WindowScaleTest, BoxesKeepTheirWholeOutline) {
    if (window.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the style draws the edges: " << window.style()->name().toStdString();
    QStyleOptionButton check;
    check.initFrom(window.cbLanguage);
    const QRect indicator = window.cbLanguage->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &check,
                                                                        window.cbLanguage);
    expectWholeOutlines(window, {{window.edNumber, window.edNumber->rect()},
                                 {window.edPercent, window.edPercent->rect()},
                                 {window.cbFormat, window.cbFormat->rect()},
                                 {window.cbLanguage, indicator}});
    // Fusion draws the list's frame and the check box's, the fields' not.
    expectNoSecondLine(window, {{window.cbFormat, window.cbFormat->rect()}, {window.cbLanguage, indicator}});
    expectTextsClearOfTheirEdges(window);
}

// The window in Breeze, KDE Plasma's style, where KDE's style for Qt 6 is
// installed (kde-style-breeze, Debian 13 on).
class InBreezeTest : public WindowScaleTest {
protected:
    void SetUp() override {
        if (!QStyleFactory::keys().contains(QLatin1String("Breeze"), Qt::CaseInsensitive))
            GTEST_SKIP() << "Breeze for Qt 6 is not installed (kde-style-breeze, from Debian 13 on)";
        desktops_ = QApplication::style()->name();
        QApplication::setStyle(QStringLiteral("Breeze"));
        WindowScaleTest::SetUp();
    }
    void TearDown() override {
        if (!desktops_.isEmpty())
            QApplication::setStyle(desktops_);
    }

private:
    QString desktops_;
};

// Breeze draws its own check box and list, and a field with less room than
// its frame and a line of text flat, without any outline, as it would the
// window's: the fields are outlined all round at every scale, and no text
// starts on its box's edge (Breeze's list put its text on its frame).
TEST_F(InBreezeTest, FieldsKeepAWholeOutlineAndTextsClearTheirEdges) {
    expectWholeOutlines(window, {{window.edNumber, window.edNumber->rect()},
                                 {window.edPercent, window.edPercent->rect()}});
    expectTextsClearOfTheirEdges(window);
}

// A window that the program frames itself has its edge in its outermost
// screen pixels on every side, at every scale: at 150 % the right and bottom
// sides lay a pixel in, with a pixel of the window's colour outside them.
TEST_F(WindowScaleTest, OwnFrameEdgeIsTheWindowsOutermostPixels) {
    QWidget host;
    QWidget content;  // goes first: the host takes it as its child
    content.setFixedSize(window.size());
    tavrelo::frameFixedContent(host, content, tavrelo::TitleBar::Buttons::MinimizeAndClose);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QImage picture = host.grab().toImage();
    const QColor surface = host.palette().color(QPalette::Window);
    const QRect outermost = picture.rect();
    for (const double along : {0.25, 0.5, 0.75}) {
        const int x = int(outermost.width() * along), y = int(outermost.height() * along);
        for (const auto& [side, pixel] : {std::pair<const char*, QPoint>{"top", {x, outermost.top()}},
                                          {"bottom", {x, outermost.bottom()}},
                                          {"left", {outermost.left(), y}},
                                          {"right", {outermost.right(), y}}})
            EXPECT_GE(tavrelo::contrastRatio(picture.pixelColor(pixel), surface), tavrelo::kEdgeContrast)
                << side << " at " << along << " of " << picture.width() << " x " << picture.height() << ": "
                << picture.pixelColor(pixel).name().toStdString();
    }
}

TEST_F(WindowScaleTest, LongestTextsFitInBothLanguages) {
    // The longest a result can be, "-" with 18 digits and a point, in the
    // results and in both figures of every sentence; then the longest
    // exponent form.
    const struct {
        const char *number, *percent;
        int pattern;
        int longestResult;
    } rows[] = {
        {"-123456789012345.67", "-33.3333333333333", 5, 20},
        {"-123456789012345.67", "-123456789012345.67", 5, 20},
        {"-1.7976931348623157e308", "1e-300", 0, 21},
    };
    for (const auto& row : rows) {
        for (const bool russian : {false, true}) {
            setRussian(russian);
            window.cbFormat->setCurrentIndex(row.pattern);
            enter(row.number, row.percent);
            qsizetype longest = 0;
            for (const QString& result : results())
                longest = std::max(longest, result.size());
            EXPECT_EQ(longest, row.longestResult) << results().join(' ').toStdString();
            for (QWidget* page : {window.TabSheet1, window.TabSheet2}) {
                window.PAGES->setCurrentWidget(page);
                expectEveryTextFitsAndStandsClear(window, std::string(row.number) + (russian ? " russian" : " english"));
            }
            window.PAGES->setCurrentWidget(window.TabSheet1);
        }
    }
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_TRUE(reporter.errors.empty());
}

}  // namespace
