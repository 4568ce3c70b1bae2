// Qt up to 6.10 (seen on 6.4.2 and 6.8.2; gone by 6.11.2): QAccessibleTextInterface's
// own answers go wrong at the ends of a text, by word or sentence, where its
// boundary search runs off the text and the boundary finder reports -1:
// - the text at the end never comes: the search for the unit's end goes on
//   for ever. Orca asks for the word at the caret as the user moves by word,
//   so a field with its caret at its end hung the program;
// - the text before the first unit is none, but ends at 0 where it should
//   end at -1, as nothing does.
// Here both ends hold no unit, as Qt 6.11 answers; everywhere else Qt's own
// answer stands.

#include "toolkit/accessibility/text_at_offset.h"

namespace tavrelo {

namespace {

int resolved(const QAccessibleTextInterface& text, int offset) {
    return offset == -2 ? text.cursorPosition() : offset;
}

bool byWordOrSentence(QAccessible::TextBoundaryType boundaryType) {
    return boundaryType == QAccessible::WordBoundary || boundaryType == QAccessible::SentenceBoundary;
}

QString nothing(int* startOffset, int* endOffset) {
    *startOffset = *endOffset = -1;
    return {};
}

}  // namespace

QString textAtOffsetOf(const QAccessibleTextInterface& text, int offset, QAccessible::TextBoundaryType boundaryType,
                       int* startOffset, int* endOffset) {
    offset = resolved(text, offset);
    if (byWordOrSentence(boundaryType) && (offset == -1 || offset == text.characterCount()))
        return nothing(startOffset, endOffset);
    return text.QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

QString textBeforeOffsetOf(const QAccessibleTextInterface& text, int offset,
                           QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) {
    const QString before =
        text.QAccessibleTextInterface::textBeforeOffset(resolved(text, offset), boundaryType, startOffset, endOffset);
    return *startOffset < 0 ? nothing(startOffset, endOffset) : before;
}

}  // namespace tavrelo
