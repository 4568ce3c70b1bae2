#include "toolkit/caption_label.h"

namespace tavrelo {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void CaptionLabel::setCaption(const QString& caption) {
    if (text() == caption)
        return;
    setText(caption);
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

}  // namespace tavrelo
