#include "toolkit/controls/group_box.h"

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

QColor mixed(const QColor& from, const QColor& to, qreal share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

}  // namespace

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

// Fusion places a left-aligned title at the same left edge whatever it says
// and never draws the frame behind it.
bool GroupBox::drawsItself() const {
    return style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 && !isCheckable() &&
           !isFlat() && !title().isEmpty() && (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
}

// Measured with a blank for a title: its left edge is the same for any
// title, and a long title would cost a measurement at every keystroke.
QRect GroupBox::titleBand() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = QStringLiteral(" ");
    QRect band = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    band.setRight(rect().right());
    return band;
}

QRect GroupBox::frameRect() const {
    return frameBelow(titleBand());
}

QRect GroupBox::frameBelow(const QRect& titleBand) const {
    return rect().adjusted(0, titleBand.bottom() + 1 + kGapBelowTitle, 0, 0);
}

// Straight lines and a pixel cut off each corner: the same rounded look as
// an antialiased curve, at a fraction of its cost, which every keystroke pays
// three times over.
void GroupBox::drawFrame(QPainter& painter, const QRect& frame) const {
    const QColor window = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    const int left = frame.left(), top = frame.top(), right = frame.right(), bottom = frame.bottom();
    painter.fillRect(frame.adjusted(1, 1, -1, -1), mixed(window, text, kShadeShare));
    painter.setPen(mixed(window, text, kLineShare));
    const QLine lines[] = {{left + 2, top, right - 2, top},
                           {left + 2, bottom, right - 2, bottom},
                           {left, top + 2, left, bottom - 2},
                           {right, top + 2, right, bottom - 2}};
    painter.drawLines(lines, 4);
    const QPoint corners[] = {{left + 1, top + 1}, {right - 1, top + 1}, {left + 1, bottom - 1}, {right - 1, bottom - 1}};
    painter.drawPoints(corners, 4);
}

void GroupBox::drawTitle(QPainter& painter, const QRect& band) const {
    QStyleOption option;
    option.initFrom(this);
    int flags = Qt::TextShowMnemonic | Qt::AlignLeft;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    painter.setPen(option.palette.color(QPalette::WindowText));
    style()->drawItemText(&painter, band, flags, option.palette, isEnabled(), title(), QPalette::NoRole);
}

void GroupBox::paintEvent(QPaintEvent* event) {
    if (!drawsItself()) {
        QGroupBox::paintEvent(event);
        return;
    }
    const QRect band = titleBand();
    const QRect frame = frameBelow(band);
    QPainter painter(this);
    if (event->region().intersects(frame))
        drawFrame(painter, frame);
    if (event->region().intersects(band))
        drawTitle(painter, band);
}

}  // namespace tavrelo
