#include "toolkit/platform/own_frame.h"

#include "toolkit/platform/display_server.h"

#include "toolkit/controls/readable_colour.h"
#include "toolkit/controls/screen_pixel_ring.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

namespace tavrelo {

namespace {

// The edge round the host, inside it: a compositor that leaves the frame to
// the program draws no outline or shadow either, and a window without one
// melts into a window of the same colour under it, or into the window that
// GNOME Shell dims under a modal dialog.
constexpr int kEdgeWidth = 1;

// Follows the content's title, draws the edge, and hides the title bar and
// the edge while the host is fullscreen.
class FrameKeeper : public QObject {
public:
    FrameKeeper(QWidget& host, QWidget& content, TitleBar& titleBar)
        : QObject(&host), host_(host), content_(content), titleBar_(titleBar) {
        host_.installEventFilter(this);
        content_.installEventFilter(this);
        host_.setWindowTitle(content_.windowTitle());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &content_ && event->type() == QEvent::WindowTitleChange)
            host_.setWindowTitle(content_.windowTitle());
        if (watched == &host_ && event->type() == QEvent::WindowStateChange)
            followState(host_.windowState(), !event->spontaneous());
        if (watched == &host_ && event->type() == QEvent::Paint && titleBar_.isVisible())
            drawEdge();
        return false;
    }

    // In the window's outermost screen pixels: at 150 % a line drawn a
    // logical pixel in from the right and bottom left a pixel of the window's
    // colour outside it.
    void drawEdge() {
        QPainter painter(&host_);
        fillScreenPixelRing(painter, QRectF(host_.rect()), RingPlace::Outermost, windowEdgeOn(host_.palette()));
    }

    // A state the program sets reaches the host at once; one the window
    // system gives (a compositor's shortcut, the system's account of what it
    // made of the program's request) comes as a spontaneous event. Windows
    // calls a frameless window that a maximise spreads over the whole screen
    // full screen: as well (Qt 6.4), or alone (Qt 6.8). A maximise the program
    // asked for therefore stays one, whatever the system then names it, until
    // the system restores or minimises the window.
    void followState(Qt::WindowStates state, bool setByProgram) {
        if (setByProgram)
            maximiseAsked_ = state.testFlag(Qt::WindowMaximized) && !state.testFlag(Qt::WindowFullScreen);
        else if (!state.testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen))
            maximiseAsked_ = false;
        const bool fullScreen = state.testFlag(Qt::WindowFullScreen) && !state.testFlag(Qt::WindowMaximized);
        const bool framed = !fullScreen || maximiseAsked_;
        titleBar_.setVisible(framed);
        const int edge = framed ? kEdgeWidth : 0;
        host_.layout()->setContentsMargins(edge, edge, edge, edge);
    }

private:
    QWidget& host_;
    QWidget& content_;
    TitleBar& titleBar_;
    bool maximiseAsked_ = false;
};

}  // namespace

bool windowsDrawTheirOwnFrame() {
    return showsOnWayland();
}

void frameFixedContent(QWidget& host, QWidget& content, TitleBar::Buttons buttons) {
    // The control that content gives the first focus to, which moving it into
    // the host forgets.
    QWidget* firstFocus = content.focusWidget();
    host.setWindowFlag(Qt::FramelessWindowHint);
    auto* titleBar = new TitleBar(host, buttons);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(kEdgeWidth, kEdgeWidth, kEdgeWidth, kEdgeWidth);
    layout->setSpacing(0);
    // A minimum and no maximum: the compositor's maximised and fullscreen
    // sizes are always taken, and the content never stretches with them.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(titleBar);
    layout->addWidget(&content, 1, Qt::AlignCenter);
    new FrameKeeper(host, content, *titleBar);
    if (firstFocus)
        firstFocus->setFocus();
}

}  // namespace tavrelo
