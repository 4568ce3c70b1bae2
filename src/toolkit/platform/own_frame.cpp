#include "toolkit/platform/own_frame.h"

#include "toolkit/platform/display_server.h"

#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>

namespace tavrelo {

namespace {

// Follows the content's title and hides the title bar while the host is fullscreen.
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
            titleBar_.setVisible(!isFullScreenOnly());
        return false;
    }

    // Windows calls a frameless window that a maximise spreads over the whole
    // screen full screen as well; a window put full screen is never also
    // maximised.
    bool isFullScreenOnly() const {
        return host_.windowState().testFlag(Qt::WindowFullScreen) && !host_.windowState().testFlag(Qt::WindowMaximized);
    }

private:
    QWidget& host_;
    QWidget& content_;
    TitleBar& titleBar_;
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
    layout->setContentsMargins(0, 0, 0, 0);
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
