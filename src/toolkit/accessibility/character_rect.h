#pragma once
// Where a character of a one-line text lies on the screen, for assistive
// technology that shows or magnifies what it reads: the text laid out in the
// widget's font, placed in area by alignment.

#include <QRect>

class QString;
class QWidget;

namespace tavrelo {

// An empty rectangle for an offset outside the text.
QRect characterRectInLine(const QWidget& widget, const QString& text, int offset, const QRect& area,
                          Qt::Alignment alignment);

}  // namespace tavrelo
