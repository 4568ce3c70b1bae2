#include "toolkit/accessibility/text_navigation.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace tavrelo {

namespace {

bool isWholeLine(QAccessible::TextBoundaryType type) {
    return type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary ||
           type == QAccessible::NoBoundary;
}

// The offsets where one unit of the text ends and the next begins, from 0 to
// the text's length. Each step of the finder moves forward, and it reports -1
// past the end, so the walk ends.
std::vector<int> unitBounds(const QString& text, QAccessible::TextBoundaryType type) {
    const int length = static_cast<int>(text.size());
    if (isWholeLine(type))
        return {0, length};
    const bool graphemes = type == QAccessible::CharBoundary;
    QTextBoundaryFinder finder(graphemes                                ? QTextBoundaryFinder::Grapheme
                               : type == QAccessible::SentenceBoundary ? QTextBoundaryFinder::Sentence
                                                                        : QTextBoundaryFinder::Word,
                               text);
    std::vector<int> bounds{0};
    for (qsizetype at = finder.toNextBoundary(); at > bounds.back() && at < length; at = finder.toNextBoundary()) {
        const auto reasons = finder.boundaryReasons();
        if (graphemes || reasons.testAnyFlags(QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
            bounds.push_back(static_cast<int>(at));
    }
    if (length > 0)
        bounds.push_back(length);
    return bounds;
}

struct Unit {
    int start = -1;
    int end = -1;
};

// The unit that holds the character at offset; the end of the text holds none.
Unit unitAt(const std::vector<int>& bounds, int offset) {
    const auto next = std::upper_bound(bounds.begin(), bounds.end(), offset);
    if (next == bounds.begin() || next == bounds.end())
        return {};
    return {*std::prev(next), *next};
}

QString unitText(const QString& text, Unit unit, int* startOffset, int* endOffset) {
    *startOffset = unit.start;
    *endOffset = unit.end;
    if (unit.start < 0)
        return {};
    return text.mid(unit.start, unit.end - unit.start);
}

// The text, and the offset asked for with -1 and -2 resolved; -1 where it
// lies outside the text.
struct Place {
    QString text;
    int offset;
};

Place placeOf(const QAccessibleTextInterface& source, int offset) {
    QString text = source.text(0, source.characterCount());
    const int length = static_cast<int>(text.size());
    if (offset == -1)
        offset = length;
    else if (offset == -2)
        offset = source.cursorPosition();
    if (offset < 0 || offset > length)
        offset = -1;
    return {std::move(text), offset};
}

// The unit at the place; at the end of the text none, but for a line: the
// caret at its end is still on it.
Unit unitAtPlace(const std::vector<int>& bounds, int at, QAccessible::TextBoundaryType type) {
    if (at < 0)
        return {};
    if (isWholeLine(type) && at > 0 && at == bounds.back())
        return {0, at};
    return unitAt(bounds, at);
}

}  // namespace

QString TextNavigation::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const {
    const auto [text, at] = placeOf(*this, offset);
    return unitText(text, unitAtPlace(unitBounds(text, boundaryType), at, boundaryType), startOffset, endOffset);
}

// Before the end of the text is its last unit.
QString TextNavigation::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
    const auto [text, at] = placeOf(*this, offset);
    const auto bounds = unitBounds(text, boundaryType);
    const Unit current = unitAtPlace(bounds, at, boundaryType);
    const int before = current.start >= 0 ? current.start - 1 : at - 1;
    return unitText(text, at < 0 || before < 0 ? Unit{} : unitAt(bounds, before), startOffset, endOffset);
}

QString TextNavigation::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                        int* endOffset) const {
    const auto [text, at] = placeOf(*this, offset);
    const auto bounds = unitBounds(text, boundaryType);
    const Unit current = unitAtPlace(bounds, at, boundaryType);
    return unitText(text, current.start < 0 ? Unit{} : unitAt(bounds, current.end), startOffset, endOffset);
}

}  // namespace tavrelo
