"""What Narrator or NVDA reads of the real Tavrelo.exe under wine: the UI
Automation tree that Qt's provider gives, read by tests/windows/uia_reader.cpp
as a screen reader reads it, while xdotool types as the user. Run by
scripts/windows/test.sh on its private X server:

    narrator_reads.py WINE_RUN TAVRELO_EXE UIA_READER_EXE

Wine 10 answers a client with each element's control type, name, whether it
takes the keyboard focus and whether it has it, and the focus changes as
they happen. It leaves the patterns unanswered (a value, a toggle state, the
text of an edit) and sends no property changes: what those read is checked
through the interfaces Qt's provider reads them from, the window's accessible
interfaces, in the window tests (WindowAccessibilityTest and
WindowToolkitTest), which run under wine too.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import desktop_user  # noqa: E402
from desktop_user import ENGLISH_TITLE, RUSSIAN_TITLE, check, keys, start_program, type_text, xdotool  # noqa: E402
from polling import poll  # noqa: E402

WINE_RUN, PROGRAM, READER = sys.argv[1:4]

class Element:
    def __init__(self, line, depth=True):
        fields = line.split("\t")
        if not depth:
            fields.insert(0, "0")
        self.depth = int(fields[0])
        self.type, self.name = fields[1], fields[2]
        self.focusable, self.focused = fields[3] == "focusable", fields[4] == "focused"

    def __repr__(self):
        return f"{self.type} {self.name!r}"


class Reader:
    """uia_reader.exe beside the program, asked one command at a time."""

    def __init__(self):
        # It finds the MinGW-w64 runtime beside the program.
        self.process = subprocess.Popen([WINE_RUN, os.path.dirname(PROGRAM), READER], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, encoding="utf-8")

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        lines = []
        while (line := self.process.stdout.readline().rstrip("\n")) not in ("end", "none", ""):
            lines.append(line)
        return None if line == "none" else lines

    def tree(self, title):
        """The window named title and all below it, or None while there is none."""
        lines = self.ask(f"tree {title}")
        return None if lines is None else [Element(line) for line in lines]

    def focus_changes(self):
        return [Element(line, depth=False) for line in self.ask("focus")]

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


def named(tree):
    """What a screen reader says of each named element below the window: its type and name."""
    return [(element.type, element.name) for element in tree[1:] if element.name]


def focused(tree):
    return [(element.type, element.name) for element in tree[1:] if element.focused]


def read_until(reader, title, condition, timeout=10):
    """The tree of the window, once condition holds of it (the program updates
    its names a moment after the keys), or the last one read."""
    last = []

    def read():
        nonlocal last
        last = reader.tree(title) or []
        return last if last and condition(last) else None

    return poll(read, timeout, 0.3) or last


# The calculator's page as the window shows it at start, in tree order. The
# page itself is a pane without a name: the tab strip tells which page is in
# front, through its selection, as Qt 6.8 gives it.
CALCULATOR_PAGE = [
    ("text", "Tavrelo"), ("hyperlink", "About"), ("hyperlink", "www.tavrelo.example"), ("text", "Tavrelo Calculator"),
    ("group", "Source values"), ("edit", "Number"), ("text", "Number"),
    ("edit", "Percent %"), ("text", "Percent %"),
    ("group", "Result"), ("button", "Percentage of the number: ..."),
    ("group", "Price - discount"), ("button", "Number less the percentage: ..."),
    ("group", "Price + discount"), ("button", "Number plus the percentage: ..."),
    ("group", "Options"), ("text", "Format:"), ("check box", "Russian Language"), ("combo box", "Format:"),
    ("tab", "Tavrelo Calculator"), ("tab item", "Tavrelo Calculator"), ("tab item", "Internet"),
]
RESULTS_200_15 = [
    ("group", "What is 15% of 200"), ("button", "Percentage of the number: 30"),
    ("group", "Price 200 minus discout 15%"), ("button", "Number less the percentage: 170"),
    ("group", "Price 200 plus discout 15%"), ("button", "Number plus the percentage: 230"),
]
RUSSIAN_RESULTS_200_15 = [
    ("group", "Сколько будет 15% от числа 200"), ("button", "Процент от числа: 30"),
]
FOCUSABLE = [
    ("hyperlink", "About"), ("hyperlink", "www.tavrelo.example"), ("edit", "Number"), ("edit", "Percent %"),
    ("button", "Percentage of the number: ..."), ("button", "Number less the percentage: ..."),
    ("button", "Number plus the percentage: ..."), ("check box", "Russian Language"), ("combo box", "Format:"),
    ("tab", "Tavrelo Calculator"), ("tab item", "Tavrelo Calculator"), ("tab item", "Internet"),
]
# Where Tab takes the keyboard from the page tab, round the page and back.
TAB_ORDER = [
    ("edit", "Number"), ("edit", "Percent %"), ("button", "Percentage of the number: 30"),
    ("button", "Number less the percentage: 170"), ("button", "Number plus the percentage: 230"),
    ("check box", "Russian Language"), ("combo box", "Format:"),
    ("hyperlink", "About"), ("hyperlink", "www.tavrelo.example"), ("tab item", "Tavrelo Calculator"),
]


def contains_in_order(whole, part):
    rest = iter(whole)
    return all(item in rest for item in part)


def main():
    program, window = start_program(WINE_RUN, PROGRAM, "the window appears")
    if window is None:
        return 1
    reader = Reader()

    tree = read_until(reader, ENGLISH_TITLE, lambda tree: focused(tree))
    check("the window is read as a window named by its title",
          bool(tree) and (tree[0].type, tree[0].name) == ("window", ENGLISH_TITLE), str(tree[:1]))
    check("each control of the calculator's page is read with its type and name",
          named(tree) == CALCULATOR_PAGE, str(named(tree)))
    focusable = [(element.type, element.name) for element in tree[1:] if element.focusable and element.name]
    check("what the keyboard reaches, and only that, is read as focusable", focusable == FOCUSABLE, str(focusable))
    check("at start the page tab has the focus", focused(tree) == [("tab item", "Tavrelo Calculator")],
          str(focused(tree)))

    reader.focus_changes()
    keys("Tab")
    type_text("200")
    keys("Tab")
    type_text("15")
    tree = read_until(reader, ENGLISH_TITLE, lambda tree: contains_in_order(named(tree), RESULTS_200_15))
    check("after 200 and 15 each result is read with its number, in a group named by its sentence",
          contains_in_order(named(tree), RESULTS_200_15), str(named(tree)))
    check("the focus changes were told as Tab moved it",
          [(e.type, e.name) for e in reader.focus_changes()] == TAB_ORDER[:2])

    keys("shift+Tab", "shift+Tab")  # back to the page tab
    for stop in TAB_ORDER:
        keys("Tab")
        tree = read_until(reader, ENGLISH_TITLE, lambda tree, stop=stop: focused(tree) == [stop], timeout=5)
        changes = [(e.type, e.name) for e in reader.focus_changes()]
        check(f"Tab moves the focus to the {stop[0]} {stop[1]!r}, and it is told of",
              focused(tree) == [stop] and changes[-1:] == [stop], f"focused {focused(tree)}, told of {changes}")

    for _ in range(6):  # the page tab to the check box
        keys("Tab")
    keys("space")
    tree = read_until(reader, RUSSIAN_TITLE, lambda tree: contains_in_order(named(tree), RUSSIAN_RESULTS_200_15))
    check("after the switch the window, the fields and the results are read in Russian",
          bool(tree) and contains_in_order(named(tree), [("edit", "Число")] + RUSSIAN_RESULTS_200_15),
          str(named(tree)))
    keys("space")
    tree = read_until(reader, ENGLISH_TITLE, lambda tree: contains_in_order(named(tree), RESULTS_200_15))
    check("and in English again after switching back", contains_in_order(named(tree), RESULTS_200_15))

    for _ in range(5):  # the check box back to the number field
        keys("shift+Tab")
    keys("ctrl+a")
    type_text("-")
    box = read_until(reader, "Tavrelo", lambda tree: len(tree) > 1)
    check('"-" brings up the message box, read as a window "Tavrelo" with its text and its button',
          bool(box) and box[0].type == "window" and
          contains_in_order(named(box), [("text", "Please input correct values"), ("button", "OK")]),
          str(box and named(box)))
    check("... and the keyboard on its OK", bool(box) and focused(box) == [("button", "OK")],
          str(box and focused(box)))
    keys("Return")
    check("Return closes it", poll(lambda: reader.tree("Tavrelo") is None, 10, 0.3))

    reader.close()
    xdotool("windowactivate", "--sync", window)
    keys("alt+F4")
    try:
        program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        program.kill()
    failures = desktop_user.failures
    print(f"{failures} failed" if failures else "a screen reader reads every check above")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
