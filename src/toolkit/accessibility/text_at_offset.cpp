/*
 * Hands text queries to the default implementations in QAccessibleTextInterface, after turning the
 * special offset -2 into the caret's position.
 */
#include "toolkit/accessibility/text_at_offset.h"

namespace tavrelo {

namespace {

int resolved(const QAccessibleTextInterface& text, int offset) {
    return offset == -2 ? text.cursorPosition() : offset;
}

}  // namespace

QString textAtOffsetOf(const QAccessibleTextInterface& text, int offset, QAccessible::TextBoundaryType boundaryType,
                       int* startOffset, int* endOffset) {
    // The qualified name bypasses virtual dispatch: ReadOnlyText::textAtOffset() calls this
    // function, so a virtual call would recurse without end.
    return text.QAccessibleTextInterface::textAtOffset(resolved(text, offset), boundaryType, startOffset, endOffset);
}

QString textBeforeOffsetOf(const QAccessibleTextInterface& text, int offset,
                           QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) {
    return text.QAccessibleTextInterface::textBeforeOffset(resolved(text, offset), boundaryType, startOffset,
                                                           endOffset);
}

}  // namespace tavrelo
