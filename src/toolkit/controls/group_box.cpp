#include "toolkit/controls/group_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tavrelo {

namespace {

// Fusion's look: a line a tenth of the way from the window's colour to its
// text, so that it is faint in a light palette and in a dark one, with
// corners rounded by two pixels, around an inside shaded by a hundredth.
constexpr qreal kLineShare = 0.10;
constexpr qreal kShadeShare = 0.012;
constexpr qreal kCornerRadius = 2.0;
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
    return rect().adjusted(0, titleBand().bottom() + 1 + kGapBelowTitle, 0, 0);
}

void GroupBox::drawFrame(QPainter& painter) const {
    const QColor window = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(mixed(window, text, kLineShare), 1.0));
    QColor shade = text;
    shade.setAlphaF(float(kShadeShare));
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(frameRect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    painter.restore();
}

void GroupBox::drawTitle(QPainter& painter) const {
    QStyleOption option;
    option.initFrom(this);
    int flags = Qt::TextShowMnemonic | Qt::AlignLeft;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    painter.setPen(option.palette.color(QPalette::WindowText));
    style()->drawItemText(&painter, titleBand(), flags, option.palette, isEnabled(), title(), QPalette::NoRole);
}

void GroupBox::paintEvent(QPaintEvent* event) {
    if (!drawsItself()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (event->region().intersects(frameRect()))
        drawFrame(painter);
    if (event->region().intersects(titleBand()))
        drawTitle(painter);
}

}  // namespace tavrelo
