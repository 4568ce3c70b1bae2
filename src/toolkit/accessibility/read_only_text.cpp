#include "toolkit/accessibility/read_only_text.h"

#include "toolkit/accessibility/text_at_offset.h"

namespace tavrelo {

void ReadOnlyText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString ReadOnlyText::text(int startOffset, int endOffset) const {
    return shownText().mid(startOffset, endOffset - startOffset);
}

QString ReadOnlyText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                      int* endOffset) const {
    return textBeforeOffsetOf(*this, offset, boundaryType, startOffset, endOffset);
}

QString ReadOnlyText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                  int* endOffset) const {
    return textAtOffsetOf(*this, offset, boundaryType, startOffset, endOffset);
}

int ReadOnlyText::characterCount() const {
    return static_cast<int>(shownText().size());
}

int ReadOnlyText::offsetAtPoint(const QPoint& point) const {
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point))
            return offset;
    }
    return -1;
}

QString ReadOnlyText::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace tavrelo
