/*
 * Turns one user action into a single line for the soak's report. describe chooses the wording by
 * kind; typed or pasted text goes through shownText, which shortens it, and then quoted, which
 * escapes it. Line breaks become escapes as well, so the description never spills over.
 */
#include "soak/action.h"

#include <Qt>

#include <cstdio>

namespace soak {

namespace {

const char* fieldName(Field field) {
    return field == Field::Number ? "edNumber" : "edPercent";
}

std::string quoted(const QString& text) {
    std::string out = "\"";
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= 0x20 && code < 0x7f && code != '"' && code != '\\') {
            out += static_cast<char>(code);
        } else {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "\\u{%x}", static_cast<unsigned>(code));
            out += escaped;
        }
    }
    return out + "\"";
}

// Long pastes would drown the report; their ends are what matters, and the
// full text is regenerated from the seed when needed.
std::string shownText(const QString& text) {
    constexpr qsizetype shown = 40;
    if (text.size() <= 2 * shown)
        return quoted(text);
    // A text of 100 characters shows 40, then "<20 more>", then the last 40.
    return quoted(text.left(shown)) + " + <" + std::to_string(text.size() - 2 * shown) + " more> + " +
           quoted(text.right(shown)) + " (" + std::to_string(text.size()) + " characters)";
}

std::string keyName(int key) {
    switch (key) {
    case Qt::Key_Backspace: return "Backspace";
    case Qt::Key_Delete: return "Delete";
    case Qt::Key_Home: return "Home";
    case Qt::Key_End: return "End";
    case Qt::Key_Left: return "Left";
    case Qt::Key_Right: return "Right";
    case Qt::Key_Up: return "Up";
    case Qt::Key_Down: return "Down";
    case Qt::Key_PageUp: return "PageUp";
    case Qt::Key_PageDown: return "PageDown";
    case Qt::Key_Z: return "Ctrl+Z";
    default: return "key " + std::to_string(key);
    }
}

// The order must match the index values documented for Action, since describe uses index directly
// and without a bounds check.
const char* const resultNames[] = {"lbl_v1_result", "lbl_d_minus", "lbl_d_plus"};
const char* const linkNames[] = {"lblAbout", "lblHomepage", "Label2", "Label3", "Label4", "Label5"};

}  // namespace

std::string describe(const Action& action) {
    const std::string field = fieldName(action.field);
    switch (action.kind) {
    case ActionKind::Type: return "type into " + field + ": " + shownText(action.text);
    case ActionKind::SelectAllAndType: return "select all in " + field + " and type " + shownText(action.text);
    case ActionKind::Paste: return "paste into " + field + ": " + shownText(action.text);
    case ActionKind::PressKey: return "press " + keyName(action.key) + " in " + field;
    case ActionKind::ChoosePattern: return "press " + keyName(action.key) + " in cbFormat";
    case ActionKind::ToggleLanguage: return "click cbLanguage";
    case ActionKind::ClickResult: return std::string("click ") + resultNames[action.index];
    case ActionKind::ClickLink: return std::string("click ") + linkNames[action.index];
    }
    // The switch has no default, so a compiler can warn when a new kind lacks a case; only a value
    // outside the enum gets here.
    return "unknown action";
}

}  // namespace soak
