#include "toolkit/group_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <utility>

namespace tavrelo {

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

bool GroupBox::Look::operator==(const Look& other) const {
    return size == other.size && pixelRatio == other.pixelRatio && palette == other.palette && style == other.style &&
           font == other.font &&
           enabled == other.enabled && active == other.active && flat == other.flat;
}

// Fusion places a left-aligned title at the same left edge whatever it says
// and never draws the frame behind it.
bool GroupBox::drawsItself() const {
    return style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 && !isCheckable() && !title().isEmpty() &&
           (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
}

GroupBox::Look GroupBox::currentLook() const {
    return {size(), devicePixelRatioF(), palette().cacheKey(), style(), font(), isEnabled(), isActiveWindow(), isFlat()};
}

void GroupBox::drawFrameAndPlaceTitle() {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = QStringLiteral(" ");  // the frame and the title's left edge are the same for any title

    frame_ = QPixmap(size() * devicePixelRatioF());
    frame_.setDevicePixelRatio(devicePixelRatioF());
    frame_.fill(Qt::transparent);
    QStyleOptionGroupBox frameOnly = option;
    frameOnly.subControls = QStyle::SC_GroupBoxFrame;
    QPainter painter(&frame_);
    style()->drawComplexControl(QStyle::CC_GroupBox, &frameOnly, &painter, this);

    titleBand_ = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    titleBand_.setRight(rect().right());
}

void GroupBox::paintEvent(QPaintEvent* event) {
    if (const Look look = currentLook(); !(look == look_)) {
        look_ = look;
        paintedInThisLook_ = false;
        frame_ = QPixmap();
    }
    if (!drawsItself() || !std::exchange(paintedInThisLook_, true)) {
        QGroupBox::paintEvent(event);
        return;
    }
    if (frame_.isNull())
        drawFrameAndPlaceTitle();

    QPainter painter(this);
    painter.drawPixmap(0, 0, frame_);
    if (!event->region().intersects(titleBand_))
        return;
    QStyleOption option;
    option.initFrom(this);
    int flags = Qt::TextShowMnemonic | Qt::AlignLeft;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    painter.setPen(option.palette.color(QPalette::WindowText));
    style()->drawItemText(&painter, titleBand_, flags, option.palette, isEnabled(), title(), QPalette::NoRole);
}

}  // namespace tavrelo
