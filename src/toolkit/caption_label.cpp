#include "toolkit/caption_label.h"

#include "toolkit/readable_colour.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tavrelo {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void CaptionLabel::setCaption(const QString& caption) {
    if (text() == caption)
        return;
    const QString previous = text();
    setText(caption);
    emit captionChanged(previous);
    fitToCaption();
}

void CaptionLabel::fitToCaption() {
    if (!autoSize_)
        return;
    const QSize size = sizeHint();
    const QRect old = geometry();
    const int left = alignment() & Qt::AlignRight ? old.x() + old.width() - size.width() : old.x();
    setGeometry(left, old.y(), size.width(), size.height());
    emit fitted();
}

QColor CaptionLabel::textColour() const {
    QStyleOption option;
    option.initFrom(this);
    return readableOn(option.palette.color(foregroundRole()), option.palette.color(backgroundRole()));
}

// Plain text in one line, so drawing it is all there is to paint; "&" is
// drawn as itself.
void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(textColour());
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), text(),
                          QPalette::NoRole);
}

}  // namespace tavrelo
