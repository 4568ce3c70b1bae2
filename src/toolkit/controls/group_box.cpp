#include "toolkit/controls/group_box.h"

#include "toolkit/controls/readable_colour.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tavrelo {

namespace {

// Fusion's look: a line a tenth of the way from the window's colour to its
// text, so that it is faint in a light palette and in a dark one, around an
// inside shaded by a hundredth.
constexpr qreal kLineShare = 0.10;
constexpr qreal kShadeShare = 0.012;
// Free rows between the title's band and the frame's line.
constexpr int kGapBelowTitle = 1;

}  // namespace

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

// Fusion places a left-aligned title at the same left edge whatever it says
// and never draws the frame behind it.
bool GroupBox::drawsItself() const {
    return style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 && !isCheckable() &&
           !isFlat() && !title().isEmpty() && (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
}

void GroupBox::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        placeTitle();
}

void GroupBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    placeTitle();
}

// Measured with a blank for a title, once per size, font and style: its left
// edge is the same for any title, and a long title would cost a measurement
// at every keystroke.
void GroupBox::placeTitle() {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = QStringLiteral(" ");
    titleBand_ = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    titleBand_.setRight(rect().right());
}

// The box's full width, and its height below the title and a free row.
QRect GroupBox::frameRect() const {
    return rect().adjusted(0, titleBand_.bottom() + 1 + kGapBelowTitle, 0, 0);
}

// Straight edges and a pixel cut off each corner: the same rounded look as
// an antialiased curve. Filled as rectangles, the fastest thing a painter
// draws, since every keystroke redraws three frames.
void GroupBox::drawFrame(QPainter& painter) const {
    const QColor window = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    const QColor line = mixed(window, text, kLineShare);
    const QRect frame = frameRect();
    const int left = frame.left(), top = frame.top(), right = frame.right(), bottom = frame.bottom();
    painter.fillRect(frame.adjusted(1, 1, -1, -1), mixed(window, text, kShadeShare));
    for (const QRect& edge : {QRect(QPoint(left + 2, top), QPoint(right - 2, top)),
                              QRect(QPoint(left + 2, bottom), QPoint(right - 2, bottom)),
                              QRect(QPoint(left, top + 2), QPoint(left, bottom - 2)),
                              QRect(QPoint(right, top + 2), QPoint(right, bottom - 2)),
                              QRect(left + 1, top + 1, 1, 1), QRect(right - 1, top + 1, 1, 1),
                              QRect(left + 1, bottom - 1, 1, 1), QRect(right - 1, bottom - 1, 1, 1)})
        painter.fillRect(edge, line);
}

void GroupBox::drawTitle(QPainter& painter) const {
    QStyleOption option;
    option.initFrom(this);
    int flags = Qt::TextShowMnemonic | Qt::AlignLeft;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    painter.setPen(option.palette.color(QPalette::WindowText));
    style()->drawItemText(&painter, titleBand_, flags, option.palette, isEnabled(), title(), QPalette::NoRole);
}

void GroupBox::paintEvent(QPaintEvent* event) {
    if (!drawsItself()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (event->region().intersects(frameRect()))
        drawFrame(painter);
    if (event->region().intersects(titleBand_))
        drawTitle(painter);
}

}  // namespace tavrelo
