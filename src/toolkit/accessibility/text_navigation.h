#pragma once
// The text before, at and after an offset, by character, word, sentence or
// line, for a one-line text: what a screen reader asks for as the user moves
// through it. Qt 6.4's own answer loops for ever once its boundary search
// runs off the end of the text (Orca asks for the word at the caret after
// Ctrl+Left), so the program's interfaces answer with this one.
//
// Words and sentences are Unicode's (the runs between the starts and ends of
// items that QTextBoundaryFinder reports, the gaps between them included, as
// Qt's own answer has them); a line is the whole text. Offset -1 is the end of
// the text and -2 the caret. Where there is nothing, the text is empty and
// both offsets are -1.

#include <QAccessibleTextInterface>

namespace tavrelo {

class TextNavigation : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
};

}  // namespace tavrelo
