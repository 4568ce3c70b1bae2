#include "toolkit/accessibility/character_rect.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace tavrelo {

QRect characterRectInLine(const QWidget& widget, const QString& text, int offset, const QRect& area,
                          Qt::Alignment alignment) {
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(widget.font());
    const QRect line = QStyle::alignedRect(widget.layoutDirection(), alignment,
                                           QSize(metrics.horizontalAdvance(text), metrics.height()), area);
    const QPoint topLeft(line.left() + metrics.horizontalAdvance(text.left(offset)), line.top());
    return {widget.mapToGlobal(topLeft), QSize(metrics.horizontalAdvance(text[offset]), line.height())};
}

}  // namespace tavrelo
