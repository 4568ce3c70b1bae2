// The frame the program draws itself where the compositor leaves it to the
// application (Wayland): the main window and a message box as the fixed-size
// content of a host that takes any size the compositor gives, run here on the
// offscreen platform, whose maximised and fullscreen states resize the host.

#include "toolkit/platform/own_frame.h"
#include "toolkit/platform/window_host.h"
#include "toolkit/controls/readable_colour.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tavrelo::TitleBar;
using tavrelo::TitleBarButton;

QStringList buttonNames(const QWidget& host) {
    QStringList names;
    for (const auto* button : host.findChildren<TitleBarButton*>())
        names << button->accessibleName();
    return names;
}

// The smallest rectangle that holds every pixel in which two pictures of one size differ.
std::string differingArea(const QImage& one, const QImage& other) {
    QRect area;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y)
        for (int x = 0; x < std::min(one.width(), other.width()); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return QString("%1x%2 at %3,%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()).toStdString();
}

// The content's picture, but for the controls that a native style (Windows')
// draws by a state of its own, which changes while the content does not: the
// tabs' and the list's edges after the window is resized, the default
// button's pulse. They are painted over.
QImage pictureOf(QWidget& content) {
    QImage picture = content.grab().toImage();
    QPainter painter(&picture);
    for (const QWidget* control : content.findChildren<QWidget*>())
        if (qobject_cast<const QTabBar*>(control) || qobject_cast<const QComboBox*>(control) ||
            qobject_cast<const QPushButton*>(control))
            painter.fillRect(QRect(control->mapTo(&content, QPoint(0, 0)), control->size()), Qt::magenta);
    return picture;
}

// The content sits at its own size, centred in the room inside the edge and
// below the title bar (the whole host when fullscreen), and paints exactly as
// it did at rest.
void expectCentredAsDrawn(const QWidget& host, QWidget& content, const QImage& atRest) {
    const auto* titleBar = host.findChild<TitleBar*>();
    const QRect room = host.layout()->contentsRect().adjusted(0, titleBar->isVisible() ? titleBar->height() : 0, 0, 0);
    EXPECT_EQ(content.size(), atRest.size());
    EXPECT_EQ(content.x(), room.x() + (room.width() - content.width()) / 2);
    EXPECT_EQ(content.y(), room.y() + (room.height() - content.height()) / 2);
    const QImage now = pictureOf(content);
    EXPECT_EQ(now, atRest) << "differs within " << differingArea(now, atRest);
}

class OwnFrameTest : public WindowTest {
protected:
    // The pointer rests in the screen's corner, off the form in every state
    // and size: Windows 11's style lights a field under the pointer, and a
    // new state moves the form from under it (the end-to-end run's last
    // click had left it on the number field).
    void showInHost() {
        QCursor::setPos(host.topLevel().screen()->geometry().topLeft());
        host.topLevel().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.topLevel()));
    }

    tavrelo::WindowHost host{window, true};
};

TEST_F(OwnFrameTest, HostIsAFramelessWindowWithoutMaximiseFollowingTheTitle) {
    QWidget& top = host.topLevel();
    ASSERT_NE(&top, &window);
    EXPECT_TRUE(top.isWindow());
    EXPECT_FALSE(window.isWindow());
    EXPECT_TRUE(top.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(buttonNames(top), QStringList({"Minimize", "Close"}));
    EXPECT_EQ(top.windowTitle(), "Tavrelo 1.0 Build 05 - 30 May 2012");
    QTest::mouseClick(window.cbLanguage, Qt::LeftButton);
    EXPECT_TRUE(top.windowTitle().startsWith(QString::fromUtf8("Таврело")));
}

TEST_F(OwnFrameTest, HostHasAMinimumAndNoMaximumAndStartsAtItsMinimum) {
    showInHost();
    const QWidget& top = host.topLevel();
    const int titleBar = top.findChild<TitleBar*>()->height();
    EXPECT_GT(titleBar, 0);
    EXPECT_EQ(top.minimumSize(), QSize(1 + 549 + 1, 1 + titleBar + 461 + 1)) << "inside an edge of a pixel";
    EXPECT_EQ(top.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(top.size(), top.minimumSize());
    EXPECT_EQ(window.geometry(), QRect(1, 1 + titleBar, 549, 461));
}

// The compositor draws no outline or shadow round a window whose frame the
// program draws: its own edge stands out 3:1 from the window, but in full
// screen, where nothing is under it.
TEST_F(OwnFrameTest, HostHasAnEdgeThatStandsOutButInFullScreen) {
    showInHost();
    QWidget& top = host.topLevel();
    const QColor surface = top.palette().color(QPalette::Window);
    const auto edgeContrasts = [&] {
        const QImage picture = top.grab().toImage();
        const QRect edge = picture.rect();
        std::vector<double> contrasts;
        for (const QPoint point : {QPoint(edge.center().x(), edge.top()), QPoint(edge.center().x(), edge.bottom()),
                                   QPoint(edge.left(), edge.center().y()), QPoint(edge.right(), edge.center().y())})
            contrasts.push_back(tavrelo::contrastRatio(picture.pixelColor(point), surface));
        return contrasts;
    };
    for (const double contrast : edgeContrasts())
        EXPECT_GE(contrast, tavrelo::kEdgeContrast);
    top.windowHandle()->setWindowState(Qt::WindowFullScreen);
    QTest::qWait(50);
    for (const double contrast : edgeContrasts())
        EXPECT_LT(contrast, 1.1) << "no edge in full screen";
}

// The title bar goes only while the window is full screen, whether the
// program or the window system (a compositor's shortcut) changes the state.
// Windows, where wine has no taskbar to keep room for, calls a maximised
// frameless window full screen: a maximise the program asked for stays one.
TEST_F(OwnFrameTest, MaximisedOrFullscreenTheFormKeepsItsSizeAndLooksCentred) {
    showInHost();
    QWidget& top = host.topLevel();
    const QImage atRest = pictureOf(window);
    enum Who { Program, WindowSystem };
    const struct {
        const char* name;
        Who who;
        Qt::WindowState state;
        bool titleBarShown;
    } rows[] = {
        {"maximised by the program", Program, Qt::WindowMaximized, true},
        {"then named full screen by the window system", WindowSystem, Qt::WindowFullScreen, true},
        {"restored by the window system", WindowSystem, Qt::WindowNoState, true},
        {"full screen by the window system", WindowSystem, Qt::WindowFullScreen, false},
        {"maximised by the window system", WindowSystem, Qt::WindowMaximized, true},
        {"full screen by the program", Program, Qt::WindowFullScreen, false},
        {"restored by the program", Program, Qt::WindowNoState, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Under wine a maximise that the program did not ask for covers the
        // whole screen and is named full screen; on Windows the taskbar keeps
        // its room.
        if (row.who == WindowSystem && row.state == Qt::WindowMaximized &&
            QGuiApplication::platformName() == QLatin1String("windows"))
            continue;
        // A state the window already has is no news from the window system:
        // under wine Windows names the program's maximise full screen itself,
        // and asked once more through the window, Qt would make it its own
        // full screen, over a maximise it could not then restore.
        if (row.who == Program)
            top.setWindowState(row.state);
        else if (top.windowState() != row.state)
            top.windowHandle()->setWindowState(row.state);
        QTest::qWait(50);
        EXPECT_EQ(top.findChild<TitleBar*>()->isVisible(), row.titleBarShown)
            << "window state " << static_cast<int>(top.windowState()) << ", geometry " << top.geometry().width() << "x"
            << top.geometry().height() << " on a screen of " << top.screen()->geometry().width() << "x"
            << top.screen()->geometry().height();
        expectCentredAsDrawn(top, window, atRest);
    }
    EXPECT_EQ(top.size(), top.minimumSize());
}

TEST_F(OwnFrameTest, AnyLargerSizeKeepsTheFormCentred) {
    showInHost();
    QWidget& top = host.topLevel();
    const QImage atRest = pictureOf(window);
    for (const QSize size : {QSize(1280, 868), QSize(552, 600), QSize(1001, 503)}) {
        top.resize(size);
        ASSERT_EQ(top.size(), size);
        expectCentredAsDrawn(top, window, atRest);
    }
}

TEST_F(OwnFrameTest, FocusStartsOnTheTabsAndTheTitleBarTakesNone) {
    showInHost();
    host.topLevel().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.topLevel()));
    EXPECT_EQ(QApplication::focusWidget(), window.PAGES->tabBar());
    for (const auto* button : host.topLevel().findChildren<TitleBarButton*>())
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST_F(OwnFrameTest, CloseButtonClosesTheHost) {
    showInHost();
    auto* close = host.topLevel().findChildren<TitleBarButton*>().last();
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(host.topLevel().isVisible());
}

TEST(OwnFrameMessageBox, BoxKeepsItsOwnSizeCentredInAHostWithOnlyAClose) {
    QMessageBox box(QMessageBox::NoIcon, "Tavrelo", "Please input correct values", QMessageBox::Ok);
    QDialog host;
    tavrelo::frameFixedContent(host, box, TitleBar::Buttons::Close);
    box.show();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(host.windowTitle(), "Tavrelo");
    EXPECT_EQ(buttonNames(host), QStringList({"Close"}));
    // The box fixes its own size when shown; the host only has a minimum.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(host.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const QImage atRest = pictureOf(box);
    host.setWindowState(Qt::WindowMaximized);
    QTest::qWait(50);
    EXPECT_GT(host.width(), box.width() * 2);
    expectCentredAsDrawn(host, box, atRest);
    box.setParent(nullptr);
}

}  // namespace
