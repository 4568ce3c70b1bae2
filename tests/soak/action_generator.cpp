#include "soak/action_generator.h"

#include <Qt>

#include <array>
#include <string_view>

namespace soak {

namespace {

using namespace std::string_view_literals;

// What a user types: mostly number characters, also the separators and
// signs the parser must judge, blanks, tabs (which move the focus on) and
// junk, including letters and digits of other scripts.
constexpr std::array<std::u16string_view, 24> keystrokes = {
    u"0"sv, u"1"sv, u"2"sv, u"3"sv, u"4"sv, u"5"sv, u"6"sv, u"7"sv, u"8"sv, u"9"sv,
    u"."sv, u","sv, u"e"sv, u"E"sv, u"+"sv, u"-"sv, u" "sv, u"\t"sv,
    u"a"sv, u"x"sv, u"\u00e9"sv, u"\u0663"sv, u"\u20ac"sv, u"I"sv,
};

// Values at the edges of what parses and of what the arithmetic can hold.
constexpr std::array<std::u16string_view, 20> notableNumbers = {
    u"200"sv, u"15"sv, u"0"sv, u"-0"sv, u"100"sv, u"-10"sv, u"12,5"sv, u"33.33333"sv, u"."sv, u"1e"sv,
    u"1e300"sv, u"-1e300"sv, u"1.7976931348623157e308"sv, u"1e308"sv, u"1e400"sv, u"1e-400"sv,
    u"4.9e-324"sv, u"1e4999"sv, u"1e-4999"sv, u"1e5000"sv,
};

// Around a pasted value: blanks, control characters and commas that the
// window must strip or turn into points.
constexpr std::array<std::u16string_view, 8> edges = {
    u" "sv, u"\t"sv, u"\n"sv, u"\r\n"sv, u"\u0001"sv, u"\u001f"sv, u"\u0000"sv, u"  \t "sv,
};

constexpr std::array<int, 7> fieldKeys = {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                                          Qt::Key_End,       Qt::Key_Left,      Qt::Key_Z};
constexpr std::array<int, 6> listKeys = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp,
                                         Qt::Key_PageDown};

QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

int ActionGenerator::below(int bound) {
    return static_cast<int>(random_() % static_cast<std::uint64_t>(bound));
}

template <class Table>
auto ActionGenerator::pickFrom(const Table& table) {
    return table[static_cast<std::size_t>(below(static_cast<int>(table.size())))];
}

template <class Table>
QString ActionGenerator::pick(const Table& table) {
    return toQString(pickFrom(table));
}

Action ActionGenerator::next() {
    Action action;
    action.field = oneIn(2) ? Field::Number : Field::Percent;
    // Mostly editing, as a user spends most of the time typing; clicks that
    // repaint the whole window at once are rarer.
    const int roll = below(100);
    if (roll < 40) {
        action.kind = ActionKind::Type;
        action.text = typedText();
    } else if (roll < 50) {
        action.kind = ActionKind::SelectAllAndType;
        action.text = oneIn(3) ? numberText() : typedText();
    } else if (roll < 62) {
        action.kind = ActionKind::Paste;
        action.text = pastedText();
    } else if (roll < 80) {
        action.kind = ActionKind::PressKey;
        action.key = pickFrom(fieldKeys);
    } else if (roll < 88) {
        action.kind = ActionKind::ChoosePattern;
        action.key = pickFrom(listKeys);
    } else if (roll < 91) {
        action.kind = ActionKind::ToggleLanguage;
    } else if (roll < 97) {
        action.kind = ActionKind::ClickResult;
        action.index = below(3);
    } else {
        action.kind = ActionKind::ClickLink;
        action.index = below(6);
    }
    return action;
}

QString ActionGenerator::typedText() {
    QString text;
    for (int count = 1 + below(6); count > 0; --count)
        text += pick(keystrokes);
    return text;
}

// A long paste stays in its field until it is replaced, and every keystroke
// after it lays out the whole text again, so it comes seldom.
QString ActionGenerator::pastedText() {
    if (oneIn(8))
        return longText();
    switch (below(3)) {
    case 0: return blanks() + numberText() + blanks();
    case 1: return pick(notableNumbers);
    default: return numberText();
    }
}

// A number as a user might write it: sign, digits with a point or a comma,
// and sometimes an exponent, up to five thousand and beyond.
QString ActionGenerator::numberText() {
    if (oneIn(4))
        return pick(notableNumbers);
    QString text;
    if (oneIn(4))
        text += oneIn(2) ? u'-' : u'+';
    for (int digits = below(8); digits > 0; --digits)
        text += QChar(u'0' + below(10));
    if (oneIn(2)) {
        text += oneIn(3) ? u',' : u'.';
        for (int digits = below(6); digits > 0; --digits)
            text += QChar(u'0' + below(10));
    }
    if (text.isEmpty() || oneIn(5))
        text += QChar(u'1' + below(9));
    if (oneIn(4)) {
        text += oneIn(2) ? u'e' : u'E';
        if (oneIn(2))
            text += oneIn(2) ? u'-' : u'+';
        text += QString::number(oneIn(3) ? 290 + below(30) : below(5100));
    }
    return text;
}

// Up to 10,000 characters: a long run of digits (which may overflow or
// underflow), an exponent with thousands of leading zeros, or junk.
QString ActionGenerator::longText() {
    const int length = 1 + below(10000);
    switch (below(4)) {
    case 0: {
        QString digits(length, u'9');
        if (oneIn(2))
            digits.insert(below(length), u'.');
        return digits;
    }
    case 1: return QStringLiteral("1e") + QString(length, u'0') + QString::number(below(5100));
    case 2: return blanks() + QString(length, u'7') + QStringLiteral(",5") + blanks();
    default: {
        QString junk;
        junk.reserve(length);
        for (int i = 0; i < length; ++i)
            junk += pick(keystrokes);
        return junk;
    }
    }
}

QString ActionGenerator::blanks() {
    QString text;
    for (int count = below(3); count > 0; --count)
        text += pick(edges);
    return text;
}

}  // namespace soak
