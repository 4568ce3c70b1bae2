#pragma once
// One thing a user does to the window, as plain data: the soak generates
// them from a seed, performs them, and prints them when a run goes wrong so
// that the same steps can be replayed on a fresh window.

#include <QString>

#include <string>

namespace soak {

enum class Field { Number, Percent };

enum class ActionKind {
    Type,              // focus the field, then type text key by key into whatever has the focus
    SelectAllAndType,  // focus the field, Ctrl+A, then type text
    Paste,             // put text on the clipboard, focus the field, Ctrl+V
    PressKey,          // focus the field, press key (Backspace, Delete, Home, End, Left, Right, Ctrl+Z)
    ChoosePattern,     // focus the pattern list, press key (Up, Down, Home, End, PageUp, PageDown)
    ToggleLanguage,    // mouse click on the language check box
    ClickResult,       // mouse click on result label `index` (0 percentage, 1 less, 2 plus)
    ClickLink,         // mouse click on link label `index` (0 About ... 5 the companion product)
};

struct Action {
    ActionKind kind = ActionKind::Type;
    Field field = Field::Number;
    QString text;  // what is typed or pasted
    int key = 0;   // Qt::Key for PressKey and ChoosePattern
    int index = 0; // which result or link label
};

// One line a developer can read and replay by hand, with the text quoted and
// every character outside printable ASCII written as \u{hex}; a text longer
// than 80 characters shows its two ends and its length.
std::string describe(const Action& action);

}  // namespace soak
