// Every text of the window and its message boxes is readable in a light, two
// dark and the default palette: each text's own pixels, read off a grab of
// the real widgets, against the pixels around them, at 4.5:1 or more.

#include "text_spots.h"
#include "toolkit/controls/readable_colour.h"
#include "toolkit/platform/message_box_reporter.h"
#include "toolkit/platform/own_frame.h"
#include "window_fixture.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <array>
#include <iomanip>
#include <iostream>
#include <map>
#include <utility>
#include <vector>

namespace {

using tavrelo::contrastRatio;

TEST(ReadableColour, ContrastOfKnownPairs) {
    const struct {
        const char *first, *second;
        double ratio;
    } rows[] = {
        {"#000000", "#ffffff", 21.0}, {"#ffffff", "#ffffff", 1.0},  {"#0000ff", "#ffffff", 8.59},
        {"#767676", "#ffffff", 4.54}, {"#777777", "#ffffff", 4.48}, {"#0986d3", "#3d3d3d", 2.77},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(contrastRatio(QColor(row.first), QColor(row.second)), row.ratio, 0.005) << row.first;
        EXPECT_NEAR(contrastRatio(QColor(row.second), QColor(row.first)), row.ratio, 0.005) << "either order";
    }
}

TEST(ReadableColour, MixesAShareOfTheWayChannelByChannel) {
    EXPECT_EQ(tavrelo::mixed(Qt::white, Qt::black, 0.1), QColor("#e6e6e6"));
    EXPECT_EQ(tavrelo::mixed(QColor("#102030"), QColor("#305070"), 0.5), QColor("#203850"));
    EXPECT_EQ(tavrelo::mixed(QColor("#102030"), QColor("#305070"), 0.0), QColor("#102030"));
}

TEST(ReadableColour, KeepsWhatPassesAndMovesWhatFailsJustFarEnough) {
    EXPECT_EQ(tavrelo::readableOn(QColor("#0000ff"), Qt::white), QColor("#0000ff"));
    EXPECT_EQ(tavrelo::readableOn(Qt::white, QColor("#3d3d3d")), QColor(Qt::white));
    const struct {
        const char *text, *background;
    } failing[] = {
        {"#0986d3", "#3d3d3d"},  // a dark theme's link blue on its base: lighter
        {"#0986d3", "#ffffff"},  // the same blue on a light base: darker
        {"#999999", "#999999"},  // invisible
        {"#202020", "#303030"},  // dark on dark: the text goes light
    };
    for (const auto& row : failing) {
        const QColor background(row.background);
        const QColor readable = tavrelo::readableOn(QColor(row.text), background);
        EXPECT_GE(contrastRatio(readable, background), tavrelo::kChosenContrast) << row.text;
        EXPECT_LT(contrastRatio(readable, background), tavrelo::kChosenContrast + 0.3) << "no further than needed";
    }
    // On a mid grey neither black nor white reaches 5:1; the better one still passes 4.5:1.
    EXPECT_EQ(tavrelo::readableOn(QColor("#777777"), QColor("#777777")), QColor(Qt::black));
    EXPECT_GT(tavrelo::readableOn(QColor("#0986d3"), QColor("#3d3d3d")).blue(),
              tavrelo::readableOn(QColor("#0986d3"), QColor("#3d3d3d")).red())
        << "a blue link stays blue";
}

// Colour schemes as desktops ship them (qt6ct's "airy" and "darker"), one
// colour per palette role in the order of QPalette::ColorRole.
using Scheme = std::array<const char*, QPalette::NColorRoles>;
constexpr Scheme airy = {"#000000", "#dcdcdc", "#dcdcdc", "#5e5c5b", "#646464", "#e1e1e1", "#000000",
                         "#0a0a0a", "#0a0a0a", "#c8c8c8", "#ffffff", "#e7e4e0", "#0986d3", "#0a0a0a",
                         "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#646464", "#050505", "#80000000"};
constexpr Scheme darker = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                           "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                           "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};
// Qt's own dark palette, as its Fusion style makes it for a dark scheme (the
// same in Qt 6.8 and 6.11): the program takes it where the desktop prefers
// dark and its theme's palette stays light.
constexpr Scheme fusionDark = {"#f0f0f0", "#323232", "#4b4b4b", "#2a2a2a", "#212121", "#262626", "#f0f0f0",
                               "#4b4b4b", "#f0f0f0", "#242424", "#323232", "#191919", "#308cc6", "#f0f0f0",
                               "#308cc6", "#ff00ff", "#2b2b2b", "#000000", "#ffffdc", "#000000", "#80f0f0f0"};

QPalette paletteOf(const Scheme& scheme) {
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(scheme[static_cast<std::size_t>(role)]));
    return palette;
}

struct Reading {
    QColor background;  // the commonest colour around the text
    QColor ink;         // the text's colour: its pixel furthest from the background
    int inkPixels;      // pixels that stand out from the background at all
};

Reading read(const QImage& image, const QRect& box) {
    std::map<QRgb, int> counts;
    const QRect inside = box.adjusted(-1, -1, 1, 1).intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    const QRgb background = commonest->first;
    Reading reading{QColor(background), QColor(background), 0};
    for (const auto& [colour, count] : counts) {
        const double ratio = contrastRatio(QColor(colour), reading.background);
        if (ratio > contrastRatio(reading.ink, reading.background))
            reading.ink = QColor(colour);
        if (ratio > 1.5)
            reading.inkPixels += count;
    }
    return reading;
}

class WindowContrastTest : public WindowTest {
protected:
    void SetUp() override { showAndActivate(); }
    void TearDown() override { QApplication::setPalette(original_); }

    // Every text of the widget, read off its grab, contrasts enough; the
    // lowest contrast found is kept for the summary.
    void expectReadable(QWidget* widget, const char* paletteName) {
        const QImage grab = widget->grab().toImage();
        for (const TextSpot& spot : visibleTextSpots(widget)) {
            const Reading reading = read(grab, spot.ink);
            const double ratio = contrastRatio(reading.ink, reading.background);
            EXPECT_GE(ratio, tavrelo::kReadableContrast)
                << paletteName << ": " << spot.name.toStdString() << " \"" << spot.text.toStdString() << "\" "
                << reading.ink.name().toStdString() << " on " << reading.background.name().toStdString();
            EXPECT_GT(reading.inkPixels, spot.text.size()) << paletteName << ": " << spot.name.toStdString();
            auto& lowest = lowestContrast_[paletteName];
            if (lowest.second == 0 || ratio < lowest.second)
                lowest = {spot.name, ratio};
        }
    }

    void expectEveryTextReadable(const char* paletteName) {
        enter("200", "15");
        for (QWidget* page : {window.TabSheet1, window.TabSheet2}) {
            window.PAGES->setCurrentWidget(page);
            expectReadable(&window, paletteName);
        }
        window.PAGES->setCurrentWidget(window.TabSheet1);
        // A result and a link with the keyboard on them: their captions stay
        // readable over the focus frame.
        for (QWidget* focused : {static_cast<QWidget*>(window.lbl_d_minus), static_cast<QWidget*>(window.lblAbout)}) {
            focused->setFocus(Qt::TabFocusReason);
            expectReadable(&window, paletteName);
        }
        // The real message boxes, read while they wait for their OK.
        tavrelo::MessageBoxReporter boxes;
        const auto readAndClose = [this, paletteName] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            expectReadable(box, paletteName);
            box->close();
        };
        QTimer::singleShot(0, readAndClose);
        boxes.showMessage(QStringLiteral("Please input correct values"));
        QTimer::singleShot(0, readAndClose);
        boxes.showError(QStringLiteral("Floating point overflow."));
    }

    static void printLowest() {
        for (const auto& [palette, lowest] : lowestContrast_)
            std::cout << "lowest contrast, " << palette << " palette: " << lowest.second << ":1 ("
                      << lowest.first.toStdString() << ")\n";
    }

    // How far the edge of a control's box stands out from what is around it:
    // the pixel of its outer two-pixel ring that contrasts most with the
    // surface just outside, taken along the middle of each side, as WCAG
    // measures a control's boundary against its adjacent colour.
    static double edgeContrast(const QImage& grab, const QRect& box) {
        double best = 0;
        const auto sample = [&](QPoint inside, QPoint outside) {
            if (!grab.rect().contains(inside) || !grab.rect().contains(outside))
                return;
            best = std::max(best, contrastRatio(grab.pixelColor(inside), grab.pixelColor(outside)));
        };
        const QPoint centre = box.center();
        for (int depth = 0; depth < 2; ++depth) {
            for (int along = -box.height() / 4; along <= box.height() / 4; ++along) {
                sample({box.left() + depth, centre.y() + along}, {box.left() - 3, centre.y() + along});
                sample({box.right() - depth, centre.y() + along}, {box.right() + 3, centre.y() + along});
            }
            for (int along = -box.width() / 4; along <= box.width() / 4; ++along) {
                sample({centre.x() + along, box.top() + depth}, {centre.x() + along, box.top() - 3});
                sample({centre.x() + along, box.bottom() - depth}, {centre.x() + along, box.bottom() + 3});
            }
        }
        return best;
    }

    // The boxes of the two edits, the check box's square and the pattern
    // list, in the window's coordinates.
    std::vector<std::pair<const char*, QRect>> controlEdges() {
        const auto inWindow = [this](const QWidget* widget, const QRect& rect) {
            return QRect(widget->mapTo(&window, rect.topLeft()), rect.size());
        };
        QStyleOptionButton box;
        box.initFrom(window.cbLanguage);
        const QRect square = window.cbLanguage->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box,
                                                                          window.cbLanguage);
        return {{"edNumber", inWindow(window.edNumber, window.edNumber->rect())},
                {"edPercent", inWindow(window.edPercent, window.edPercent->rect())},
                {"cbLanguage", inWindow(window.cbLanguage, square)},
                {"cbFormat", inWindow(window.cbFormat, window.cbFormat->rect())}};
    }

    // The band's inside, away from its labels.
    QColor bandColour() { return window.grab().toImage().pixelColor(300, 50); }

    // The default palette, a light and two dark schemes, and the default
    // again (a change back must be followed as well).
    struct NamedPalette {
        const char* name;
        QPalette palette;
        bool dark;
    };
    std::vector<NamedPalette> palettes() const {
        return {{"default", original_, false},
                {"light", paletteOf(airy), false},
                {"dark", paletteOf(darker), true},
                {"Qt's dark", paletteOf(fusionDark), true},
                {"default again", original_, false}};
    }

    const QPalette original_ = QApplication::palette();
    static inline std::map<std::string, std::pair<QString, double>> lowestContrast_;
};

// The original program's looks in the default palette's roles: a band in the
// base colour, opaque, with an outline in the text colour, on a window in
// the window colour (Windows' button face, where Qt's Windows palette takes
// it from), its captions in the text colour and the link in the link colour,
// moved only where it would not read. Qt's own light palette (and Qt 6.4's
// on Windows) gives the classic white, black and blue. Qt 6.8 on Windows
// takes the link from the system's accent colour, and its windows11 style
// brings a palette of its own: a translucent white base, a near-black text
// and buttons lighter than the window in light mode, dark colours in dark
// mode.
TEST_F(WindowContrastTest, DefaultPaletteDrawsTheClassicLooksInItsRoles) {
    const QImage grab = window.grab().toImage();
    const QPalette palette = QApplication::palette();
    const QColor band = QColor(palette.color(QPalette::Base).rgb());
    const auto painted = [](const QColor& colour, const QColor& below) {
        const double alpha = colour.alphaF();
        return QColor::fromRgbF(static_cast<float>(colour.redF() * alpha + below.redF() * (1 - alpha)),
                                static_cast<float>(colour.greenF() * alpha + below.greenF() * (1 - alpha)),
                                static_cast<float>(colour.blueF() * alpha + below.blueF() * (1 - alpha)));
    };
    const auto expectNear = [](const QColor& seen, const QColor& expected, const char* what) {
        EXPECT_LE(std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
                      std::abs(seen.blue() - expected.blue()),
                  3)
            << what << ": " << seen.name().toStdString() << ", not " << expected.name().toStdString();
    };
    EXPECT_EQ(grab.pixelColor(300, 50), band) << "the band in the base colour";
    const QColor outline = painted(palette.color(QPalette::Text), palette.color(QPalette::Window));
    expectNear(grab.pixelColor(0, 0), outline, "the band's outline");
    expectNear(grab.pixelColor(300, 64), outline, "the band's outline");
    EXPECT_EQ(grab.pixelColor(540, 455), palette.color(QPalette::Window)) << "the window in the window colour";
    const auto inkOf = [&](const QWidget* label) {
        const auto spots = visibleTextSpots(&window);
        const auto spot = std::find_if(spots.begin(), spots.end(), [&](const TextSpot& s) { return s.control == label; });
        return read(grab, spot->ink).ink;
    };
    const QColor text = tavrelo::readableOn(painted(palette.color(QPalette::Text), band), band);
    expectNear(inkOf(window.Label1), text, "Label1");
    expectNear(inkOf(window.lblAbout), text, "lblAbout");
    expectNear(inkOf(window.lblHomepage), tavrelo::readableOn(painted(palette.color(QPalette::Link), band), band),
               "lblHomepage");
}

TEST_F(WindowContrastTest, EveryTextReadableInEachPaletteAndTheBandFollowsAChange) {
    for (const auto& row : palettes()) {
        // Windows' native style draws fields in its theme's light colours,
        // whatever the palette; and Windows gives Qt 6.4 programs a light one.
        if (QApplication::style()->name() == QLatin1String("windowsvista") && row.dark)
            continue;
        QApplication::setPalette(row.palette);
        QApplication::processEvents();  // as the event loop would, before the next paint
        EXPECT_EQ(bandColour(), QColor(row.palette.color(QPalette::Base).rgb())) << row.name;
        expectEveryTextReadable(row.name);
    }
    printLowest();
}

// The boxes of the controls the user types into, checks and chooses from
// stand out from the window at 3:1 or more (non-text contrast), in each
// palette. Each edge is printed.
TEST_F(WindowContrastTest, ControlEdgesStandOutInEachPalette) {
    for (const auto& row : palettes()) {
        QApplication::setPalette(row.palette);
        QApplication::processEvents();
        const QImage grab = window.grab().toImage();
        std::cout << "edge contrast, " << row.name << " palette:";
        for (const auto& [name, box] : controlEdges()) {
            const double ratio = edgeContrast(grab, box);
            std::cout << " " << name << " " << std::fixed << std::setprecision(2) << ratio << ":1";
            EXPECT_GE(ratio, 3.0) << row.name << ": " << name;
        }
        std::cout << "\n";
    }
}

// A colour as GNOME Shell shows it in a window under a modal dialog, as the
// program's window is under its message box: its window dimmer sets
// Clutter's brightness to 127 * (1 - 0.3) of 127, each channel times 88/127.
QColor dimmedByGnomeShell(const QColor& colour) {
    const auto channel = [](int value) { return int(std::lround(value * 88.0 / 127.0)); };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

// The title bar that the program draws itself where the compositor leaves
// it the frame (Wayland) reads at 4.5:1 or more in each palette, the
// inactive window's dimmed title too, and that also where GNOME Shell dims
// the whole window under the message box (3.9:1 there once): the title's own
// pixels are those that differ from the same bar without a title.
TEST_F(WindowContrastTest, OwnTitleBarReadsActiveAndInactiveInEachPalette) {
    for (const auto& row : palettes()) {
        SCOPED_TRACE(row.name);
        QApplication::setPalette(row.palette);
        QWidget host;
        QWidget content;  // goes first: the host takes it as its child
        content.setFixedSize(300, 100);
        tavrelo::frameFixedContent(host, content, tavrelo::TitleBar::Buttons::MinimizeAndClose);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        QWidget* const bar = host.findChild<tavrelo::TitleBar*>();
        const auto titleReading = [&] {
            content.setWindowTitle(QString());
            const QImage untitled = bar->grab().toImage();
            content.setWindowTitle(QStringLiteral("Tavrelo 1.0 Build 05 - 30 May 2012"));
            const QImage titled = bar->grab().toImage();
            QRect title;
            for (int y = 0; y < titled.height(); ++y)
                for (int x = 0; x < titled.width(); ++x)
                    if (titled.pixel(x, y) != untitled.pixel(x, y))
                        title |= QRect(x, y, 1, 1);
            return read(titled, title);
        };
        for (const bool active : {true, false}) {
            QWidget other;
            if (active) {
                host.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
            } else {
                other.show();
                other.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
            }
            const Reading reading = titleReading();
            EXPECT_GE(contrastRatio(reading.ink, reading.background), tavrelo::kReadableContrast)
                << (active ? "active: " : "inactive: ") << reading.ink.name().toStdString() << " on "
                << reading.background.name().toStdString();
            if (!active) {
                const QColor ink = dimmedByGnomeShell(reading.ink), onBar = dimmedByGnomeShell(reading.background);
                EXPECT_GE(contrastRatio(ink, onBar), tavrelo::kReadableContrast)
                    << "inactive, dimmed under a dialog: " << ink.name().toStdString() << " on "
                    << onBar.name().toStdString();
            }
        }
    }
}

// The edge of a window that the program frames itself stands out 3:1 from
// the window under it in each palette, as it is and as GNOME Shell dims it
// under the message box, where it once stood out 1.6:1.
TEST_F(WindowContrastTest, OwnFrameEdgeStandsOutFromTheWindowUnderItInEachPalette) {
    for (const auto& row : palettes()) {
        SCOPED_TRACE(row.name);
        QApplication::setPalette(row.palette);
        QWidget host;
        QWidget content;
        content.setFixedSize(300, 100);
        tavrelo::frameFixedContent(host, content, tavrelo::TitleBar::Buttons::Close);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        const QImage picture = host.grab().toImage();
        const QColor under = row.palette.color(QPalette::Window);
        const QRect edge = picture.rect();
        for (const QPoint point : {QPoint(edge.center().x(), edge.top()), QPoint(edge.center().x(), edge.bottom()),
                                   QPoint(edge.left(), edge.center().y()), QPoint(edge.right(), edge.center().y())}) {
            const QColor pixel = picture.pixelColor(point);
            EXPECT_GE(contrastRatio(pixel, under), tavrelo::kEdgeContrast) << pixel.name().toStdString();
            EXPECT_GE(contrastRatio(pixel, dimmedByGnomeShell(under)), tavrelo::kEdgeContrast)
                << pixel.name().toStdString() << " on " << dimmedByGnomeShell(under).name().toStdString();
        }
    }
}

}  // namespace
