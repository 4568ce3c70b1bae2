#include "toolkit/platform/title_bar.h"

#include "toolkit/controls/readable_colour.h"

#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace tavrelo {

namespace {

// Room around the title and between the bar's parts, in units of the font's
// x-height so that the bar grows with the font and the screen's scale.
int spacing(const QWidget& widget) {
    return std::max(4, widget.fontMetrics().xHeight());
}

}  // namespace

TitleBarButton::TitleBarButton(Glyph glyph, QWidget* parent) : QAbstractButton(parent), glyph_(glyph) {
    // The keyboard's way through the window stays the window's own controls.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(glyph == Glyph::Close ? tr("Close") : tr("Minimize"));
}

QSize TitleBarButton::sizeHint() const {
    const int side = fontMetrics().height() + 2 * spacing(*this);
    return {side, side};
}

void TitleBarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown() || underMouse())
        painter.fillRect(rect(), palette().color(isDown() ? QPalette::Mid : QPalette::Midlight));

    const qreal side = height() / 3.0;
    const QRectF glyph(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    painter.setPen(QPen(palette().color(QPalette::WindowText), std::max(1.0, side / 6)));
    if (glyph_ == Glyph::Close) {
        painter.drawLine(glyph.topLeft(), glyph.bottomRight());
        painter.drawLine(glyph.bottomLeft(), glyph.topRight());
    } else {
        painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
    }
}

TitleBar::TitleBar(QWidget& window, Buttons buttons) : QWidget(&window), window_(window) {
    if (buttons == Buttons::MinimizeAndClose) {
        minimizeButton_ = new TitleBarButton(TitleBarButton::Glyph::Minimize, this);
        connect(minimizeButton_, &QAbstractButton::clicked, &window_, &QWidget::showMinimized);
    }
    closeButton_ = new TitleBarButton(TitleBarButton::Glyph::Close, this);
    connect(closeButton_, &QAbstractButton::clicked, &window_, &QWidget::close);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    window_.installEventFilter(this);
}

// Wide enough for the icon and the buttons; the title is elided to the room left.
QSize TitleBar::minimumSizeHint() const {
    int width = 2 * spacing(*this) + iconSize();
    for (const TitleBarButton* button : {closeButton_, minimizeButton_})
        width += button ? button->sizeHint().width() : 0;
    return {width, closeButton_->sizeHint().height()};
}

QSize TitleBar::sizeHint() const {
    return minimumSizeHint();
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::ActivationChange:
        if (watched == &window_)
            update();
        break;
    default:
        break;
    }
    return false;
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && window_.windowHandle())
        window_.windowHandle()->startSystemMove();
}

// A double-click on a title bar maximises elsewhere; this window is not maximised.
void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());

    const int side = iconSize();
    window_.windowIcon().paint(&painter, QRect(spacing(*this), (height() - side) / 2, side, side));

    painter.setPen(titleColour());
    const QRect room = titleRect();
    painter.drawText(room, Qt::AlignCenter, fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, room.width()));
}

// The buttons sit at the right end, close last.
void TitleBar::resizeEvent(QResizeEvent*) {
    int right = width();
    for (TitleBarButton* button : {closeButton_, minimizeButton_}) {
        if (!button)
            continue;
        const QSize size = button->sizeHint();
        right -= size.width();
        button->setGeometry(right, (height() - size.height()) / 2, size.width(), size.height());
    }
}

// An inactive window's title is dimmed halfway towards the bar, as far as it
// still reads, also where GNOME Shell dims the whole window under the
// program's message box (3.9:1 there at 5:1 undimmed): the palette's
// disabled text, drawn before, read at 2.2:1 to 4:1 on Breeze and under GNOME.
QColor TitleBar::titleColour() const {
    const QColor bar = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    return window_.isActiveWindow() ? text : readableEvenDimmedOn(mixed(text, bar, 0.5), bar);
}

int TitleBar::iconSize() const {
    return fontMetrics().height();
}

// The title is centred on the bar where it fits between the icon and the buttons.
QRect TitleBar::titleRect() const {
    const int left = 2 * spacing(*this) + iconSize();
    const int right = (minimizeButton_ ? minimizeButton_ : closeButton_)->x() - spacing(*this);
    const int margin = std::max(left, width() - right);
    return QRect(margin, 0, std::max(0, width() - 2 * margin), height());
}

}  // namespace tavrelo
