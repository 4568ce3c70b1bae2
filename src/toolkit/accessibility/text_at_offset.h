#pragma once
// The text at and before an offset of a one-line text, by character, word,
// sentence or line, as Qt's own text interface answers it
// (QAccessibleTextInterface's), the caret (offset -2) read as Qt's own line
// edit reads it. Where Qt's answers go wrong at the ends of a text, CMake
// builds these with the mend of that (mends/text_at_ends.cpp).

#include <QAccessibleTextInterface>

namespace tavrelo {

QString textAtOffsetOf(const QAccessibleTextInterface& text, int offset, QAccessible::TextBoundaryType boundaryType,
                       int* startOffset, int* endOffset);
QString textBeforeOffsetOf(const QAccessibleTextInterface& text, int offset,
                           QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset);

}  // namespace tavrelo
