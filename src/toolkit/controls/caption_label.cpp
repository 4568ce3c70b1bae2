#include "toolkit/controls/caption_label.h"

#include "toolkit/controls/readable_colour.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace tavrelo {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void CaptionLabel::setCaption(const QString& caption) {
    if (text() == caption)
        return;
    const QString previous = text();
    writePlainText(caption);
    emit captionChanged(previous);
    fitToCaption();
}

// QLabel keeps a text document for a label that takes the focus, so that the
// keyboard can reach links in rich text, and builds it whenever the caption is
// written or the label polished. A plain caption needs none: the document
// costs time and memory, and it would tell assistive technology of every
// caption written, at once and with blanks for the old text. Without the
// focus policy QLabel builds none, or drops the one it has.
template <class Step>
auto CaptionLabel::withoutTextDocument(Step step) {
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    const auto result = step();
    setFocusPolicy(policy);
    return result;
}

void CaptionLabel::writePlainText(const QString& caption) {
    withoutTextDocument([&] {
        setText(caption);
        return true;
    });
}

bool CaptionLabel::event(QEvent* event) {
    if (event->type() == QEvent::Polish)
        return withoutTextDocument([&] { return QLabel::event(event); });
    if (event->type() == QEvent::Show && fitWhenShown_)
        fitToCaption();
    const bool handled = QLabel::event(event);
    // A page is built before it joins the window, in the desktop's font; a
    // caption measured then is measured again in the window's.
    if (event->type() == QEvent::FontChange && !text().isEmpty())
        fitToCaption();
    return handled;
}

// A label out of sight, as on a page behind another, is measured when it
// comes into sight. Measuring loads the caption's fonts, and for a script
// other than Latin asks the system for fonts of that script: the Cyrillic
// half of a link's caption on the second page was the dearest single step of
// starting the window.
void CaptionLabel::fitToCaption() {
    if (!autoSize_)
        return;
    fitWhenShown_ = !isVisibleTo(window());
    if (fitWhenShown_)
        return;
    makeRoomForOverhangs();
    const QSize size = sizeHint();
    const QRect old = geometry();
    const int left = alignment() & Qt::AlignRight ? old.x() + old.width() - size.width() : old.x();
    setGeometry(left, old.y(), size.width(), size.height());
    emit fitted();
}

// A glyph may reach past the caption's advance: DejaVu Sans's capital T
// starts a pixel left of it, a bold k ends a pixel right of it. The label
// gives that pixel room inside its edge rather than cut it off.
void CaptionLabel::makeRoomForOverhangs() {
    const QFontMetrics metrics = fontMetrics();
    const QRect ink = metrics.tightBoundingRect(text());
    const int advance = metrics.horizontalAdvance(text());
    setContentsMargins(std::max(0, -ink.left()), 0, std::max(0, ink.left() + ink.width() - advance), 0);
}

QSize CaptionLabel::sizeHint() const {
    ensurePolished();
    Measure now{text(), font(), logicalDpiY(), contentsMargins(), {}};
    if (now.caption != lastMeasure_.caption || now.font != lastMeasure_.font || now.dpi != lastMeasure_.dpi ||
        now.margins != lastMeasure_.margins || !lastMeasure_.size.isValid()) {
        now.size = fontMetrics().size(Qt::TextSingleLine, now.caption) +
                   QSize(now.margins.left() + now.margins.right(), now.margins.top() + now.margins.bottom());
        lastMeasure_ = std::move(now);
    }
    return lastMeasure_.size;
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
