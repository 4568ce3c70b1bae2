#include "toolkit/controls/group_box.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <utility>

namespace tavrelo {

namespace {

// Fusion's frame: a picture in Qt's own resources whose 6-pixel edges are
// kept and whose middle is stretched, set below a band as tall as the title.
const QString kFusionFramePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int kFusionFrameEdge = 6;
constexpr int kFusionFrameGapBelowTitle = 3;

// Read once, with its format named: left to find the format itself, Qt's
// image reader asks every image plugin installed, loading each, before it
// tries its own PNG reader.
QPixmap fusionFramePicture() {
    const QString key = QStringLiteral("tavrelo::GroupBox frame");
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        QImageReader reader(kFusionFramePicture, "png");
        reader.setAutoDetectImageFormat(false);
        picture = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

}  // namespace

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

bool GroupBox::Look::operator==(const Look& other) const {
    return size == other.size && pixelRatio == other.pixelRatio && style == other.style && font == other.font;
}

// Fusion places a left-aligned title at the same left edge whatever it says
// and never draws the frame behind it.
bool GroupBox::drawsItself() const {
    return style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 && !isCheckable() &&
           !isFlat() && !title().isEmpty() && (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft &&
           !fusionFramePicture().isNull();
}

GroupBox::Look GroupBox::currentLook() const {
    return {size(), devicePixelRatioF(), style(), font()};
}

void GroupBox::placeTitle() {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = QStringLiteral(" ");  // the title's left edge is the same for any title
    titleBand_ = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    titleBand_.setRight(rect().right());
}

void GroupBox::drawFrame(QPainter& painter) const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    const int titleHeight = std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), fontMetrics().height());
    frame.setTop(frame.top() + titleHeight + kFusionFrameGapBelowTitle);
    qDrawBorderPixmap(&painter, frame, QMargins(kFusionFrameEdge, kFusionFrameEdge, kFusionFrameEdge, kFusionFrameEdge),
                      fusionFramePicture());
}

QPixmap GroupBox::pictureOfFrame() const {
    QPixmap picture(size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawFrame(painter);
    return picture;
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
    if (const Look look = currentLook(); !(look == look_)) {
        look_ = look;
        paintedInThisLook_ = false;
        frame_ = QPixmap();
        placeTitle();
    }
    QPainter painter(this);
    if (std::exchange(paintedInThisLook_, true)) {
        if (frame_.isNull())
            frame_ = pictureOfFrame();
        painter.drawPixmap(0, 0, frame_);
    } else {
        drawFrame(painter);
    }
    if (event->region().intersects(titleBand_))
        drawTitle(painter);
}

}  // namespace tavrelo
