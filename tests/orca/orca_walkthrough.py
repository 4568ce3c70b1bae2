#!/usr/bin/python3
"""What Orca says as a blind user walks through the running window by
keyboard. run-orca-test.sh starts the program and Orca; this script types keys
with xdotool and reads Orca's utterances from the record its speech module
writes (ORCA_SPEECH, a line per utterance), and fails on the first step where
Orca does not say what it should."""

import os
import re
import subprocess
import sys
import time

import gi
import pyatspi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

SPEECH = os.environ["ORCA_SPEECH"]
ORCA_PID = int(os.environ["ORCA_PID"])
PROGRAM_PID = int(os.environ["TAVRELO_PID"])
WINDOW = os.environ["TAVRELO_WINDOW"]
OPENED = os.environ["TAVRELO_OPENED"]
TIMEOUT = 15.0
HOLD = 0.08  # seconds a key is held down
KEYMAP = Gdk.Keymap.get_for_display(Gdk.Display.open(os.environ["DISPLAY"]))


class Speech:
    """What Orca said, read from the record as it grows, one step at a time."""

    def __init__(self):
        self.record = open(SPEECH, encoding="utf-8", errors="replace")
        self.lines = []

    def read_new(self):
        for line in self.record.readlines():
            self.lines.append(line.rstrip("\n"))

    def mark(self):
        self.read_new()
        return len(self.lines)

    def wait_for(self, what, predicate, since=0):
        deadline = time.monotonic() + TIMEOUT
        while True:
            self.read_new()
            if any(predicate(line) for line in self.lines[since:]):
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}; Orca said since: {self.spoken(since)}")
            time.sleep(0.05)

    def settle(self, quiet=1.0):
        """Waits until Orca has neither spoken nor worked for quiet seconds:
        it is done with the last key and the events that followed, with the
        half second in which a key it also binds pressed twice (say all,
        where am I) could be pressed again, and with the pause after which
        the program announces new results. Orca at work uses the processor;
        waiting for nothing, it uses none (its debug log, which would tell,
        reaches the file a block at a time)."""
        size, busy = os.path.getsize(SPEECH), cpu_seconds(ORCA_PID)
        calm_since = time.monotonic()
        deadline = calm_since + TIMEOUT
        while time.monotonic() - calm_since < quiet:
            time.sleep(0.1)
            now_size, now_busy = os.path.getsize(SPEECH), cpu_seconds(ORCA_PID)
            if now_size != size or now_busy - busy > 0.015:
                calm_since = time.monotonic()
            size, busy = now_size, now_busy
            if time.monotonic() > deadline:
                raise AssertionError("Orca never fell quiet")
        self.read_new()

    def spoken(self, since):
        self.read_new()
        return self.lines[since:]


orca = Speech()


def keys(*names):
    """Presses each key as a person does. Modifiers go down a moment before
    the key they modify, as under fingers (the accessibility bus reads the
    modifiers of a key as they stand when it arrives). A keypad key (Orca's
    review commands) is held for a moment: Orca 51 takes a review command as
    repeated only when its handler runs before the key is let go."""
    for name in names:
        *modifiers, key = name.split("+")
        if key.startswith("KP_"):
            keypad(key, pyatspi.KEY_PRESS)
            time.sleep(HOLD)
            keypad(key, pyatspi.KEY_RELEASE)
        elif modifiers:
            subprocess.run(["xdotool", *[word for modifier in modifiers for word in ("keydown", modifier)],
                            "sleep", str(HOLD), "key", key, "sleep", str(HOLD),
                            *[word for modifier in reversed(modifiers) for word in ("keyup", modifier)]], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.12)


def keypad(name, how):
    """Presses or lets go the key that gives the keypad symbol with no
    modifier held. (With Debian testing's keymaps xdotool reaches KP_Add
    through a level of its key that holds Alt, and Alt with a keypad key
    types a character instead.)"""
    _found, entries = KEYMAP.get_entries_for_keyval(Gdk.keyval_from_name(name))
    keycode = next(entry.keycode for entry in entries if entry.level == 0)
    pyatspi.Registry.generateKeyboardEvent(keycode, None, how)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "120", text], check=True)


def set_field(name, text):
    """Writes a field's text through its accessibility interface, as a
    dictation tool would, without moving the focus."""
    field = pyatspi.findDescendant(program(), lambda node: node.getRole() == pyatspi.ROLE_TEXT and node.name == name)
    field.queryEditableText().setTextContents(text)


def set_field_elsewhere(name, text):
    """set_field from a process of its own, for text that brings up a modal
    box: the call returns only once the box is closed."""
    return subprocess.Popen([sys.executable, __file__, "--set-field", name, text])


def step(title, *names, text=None, action=None, until=()):
    """Does one thing as the user would and returns what Orca said of it,
    once Orca has said each phrase in until and then fallen quiet. (On a
    busy machine the events of a change can reach Orca after a second of
    quiet, and the results announced after the typing pause later still.)"""
    start = orca.mark()
    if action is not None:
        action()
    elif text is not None:
        type_text(text)
    else:
        keys(*names)
    for phrase in until:
        orca.wait_for(repr(phrase), lambda line, phrase=phrase: phrase in line, since=start)
    orca.settle()
    said = orca.spoken(start)
    HEARD.append((title, said))
    return said


def qt_announces():
    """Qt 6.8 brought announcements, messages a screen reader speaks though
    no object changed: with an older Qt the program cannot have a copy or
    the results after a typing pause spoken. The one thing that the Qt
    versions this test runs on make the program tell differently."""
    version = program().get_toolkit_version()
    return tuple(int(part) for part in version.split(".")[:2]) >= (6, 8)


def orca_major():
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    return int(re.search(r"(\d+)\.\d+", version).group(1))


def expect_announced(title, said, phrase):
    """Said once where Qt announces; not said where it cannot."""
    if qt_announces():
        expect(title, said, phrase)
    else:
        assert phrase not in " | ".join(said), f"{title}: announced without announcements: {said}"
        print(f"ok - {title} (Qt {program().get_toolkit_version()} cannot announce): {' | '.join(said)}")


def expect_times(title, said, phrase, times):
    count = " | ".join(said).count(phrase)
    assert count == times, f"{title}: Orca {orca_major()} said {phrase!r} {count} times, not {times}: {said}"
    print(f"ok - {title}: {' | '.join(said)}")


def expect(title, said, *wanted, once=True):
    """Each wanted phrase was said (once, unless told otherwise)."""
    joined = " | ".join(said)
    for phrase in wanted:
        count = joined.count(phrase)
        assert count >= 1, f"{title}: Orca did not say {phrase!r}; it said: {said}"
        assert not once or count == 1, f"{title}: Orca said {phrase!r} {count} times: {said}"
    print(f"ok - {title}: {joined}")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def expect_idle(title):
    """The program is not busy: it used under a tenth of a second of CPU in
    the last second (a spinning program uses all of it)."""
    before = cpu_seconds(PROGRAM_PID)
    time.sleep(1.0)
    used = cpu_seconds(PROGRAM_PID) - before
    assert used < 0.1, f"{title}: the program used {used:.2f} s of CPU in one second"
    print(f"ok - {title}: the program is idle ({used:.2f} s of CPU in a second)")


def program():
    return next(app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == "Tavrelo")


HEARD = []


def main():
    orca.wait_for("Orca to start", lambda line: "Screen reader on" in line)
    subprocess.run(["xdotool", "windowactivate", "--sync", WINDOW], check=True)
    orca.wait_for("Orca to read the first focus", lambda line: "page tab" in line)
    orca.settle()

    # The fields: label and whole text, once, the first visit included.
    expect("Tab into the empty number field", step("Tab into Number", "Tab"), "Number text")
    step("type 200", text="200")
    expect("Tab into the empty percent field", step("Tab into Percent", "Tab"), "Percent % text")
    # The results, once the typing stops: those of 15 %, never those of 1 %.
    results = "Percentage of the number: 30, Number less the percentage: 170, Number plus the percentage: 230"
    said = step("type 15", text="15", until=[results] if qt_announces() else [])
    expect_announced("the new results after typing", said, results)
    assert not any("Percentage of the number: 2" in phrase for phrase in said), f"typing 15 said {said}"

    # Moving through a field as a screen-reader user does, then the review
    # commands: each answers, and the program stays idle.
    expect("Ctrl+Left says the word", step("Ctrl+Left", "ctrl+Left"), "15")
    expect("Ctrl+Right", step("Ctrl+Right", "ctrl+Right"), once=False)
    for title, key in [("Left", "Left"), ("Right", "Right"), ("Home", "Home"), ("End", "End"),
                       ("Shift+Ctrl+Left", "shift+ctrl+Left"), ("Shift+Home", "shift+Home"),
                       ("Shift+End", "shift+End"), ("Right", "Right"),
                       ("review previous line", "KP_Home"), ("review current line", "KP_Up"),
                       ("review next line", "KP_Prior"), ("review previous word", "KP_Left"),
                       ("review current word", "KP_Begin"), ("review next word", "KP_Right"),
                       ("review previous character", "KP_End"), ("review current character", "KP_Down"),
                       ("review next character", "KP_Next")]:
        print(f"{title}: {step(title, key)}")
    step("Home", "Home")
    expect("say all reads the field from the caret", step("say all", "KP_Add"), "15", once=False)
    expect_idle("after every navigation key")

    # Staying in the field, the review reads on to the results below it.
    review = []
    for _ in range(6):
        review += step("review the next line", "KP_Page_Up")
    print("review:", review)
    assert review[:3] == ["30", "170", "230"], f"the review from the field read {review}"
    print(f"ok - the review reads the results from the field: {review}")

    # A result: its meaning and value on Tab and on where-am-I.
    said = step("Tab to the first result", "Tab")
    expect("Tab to the first result", said, "What is 15% of 200", "Percentage of the number: 30")
    expect("where am I on a result", step("where am I", "KP_Enter"), "Percentage of the number: 30")
    expect_announced("Return copies the result", step("Return on the result", "Return"), "Copied 30")

    # The focused result's new value is said as it changes: by its new name,
    # and where Qt announces, with the other results after the pause. Orca 43
    # and 48 speak a focused object's new name; Orca 51 passes over a name
    # that differs from the one it kept by a number alone, and hears the value
    # in the announcement. So where Qt announces the focused result is heard
    # once or twice, by Orca 48 twice.
    for percent, value, others in [("20", "40", "Number less the percentage: 160, Number plus the percentage: 240"),
                                   ("15", "30", "Number less the percentage: 170, Number plus the percentage: 230")]:
        new_name = f"Percentage of the number: {value}"
        announced = f"{new_name}, {others}"
        said = step(f"the percent becomes {percent} while the result has the focus",
                    action=lambda percent=percent: set_field("Percent %", percent),
                    until=[new_name, announced] if qt_announces() else [new_name])
        times = " | ".join(said).count(new_name)
        expected = ({2} if orca_major() == 48 else {1, 2}) if qt_announces() else {1}
        assert times in expected, f"the focused result's {new_name!r} was said {times} times: {said}"
        print(f"ok - a focused result is heard with its new value {value}: {' | '.join(said)}")
        expect_announced("... and the other results with it", said, announced)

    # Back into a field that holds text: its label and whole text, once.
    said = step("Shift+Tab back into the percent field", "shift+Tab")
    expect("Shift+Tab back into the percent field", said, "Percent % text", "15")

    # The pattern list: its caption and chosen pattern, then each new one.
    for _ in range(4):
        step("Tab", "Tab")
    # Orca 48 says a list's label, name, role and value, "Format: #.## combo
    # box #.##", where Orca 43 and 51 leave out a value that the name already
    # holds. The program could name the list by its caption instead, but
    # Orca's review of the screen reads a list by its name where its text
    # holds no letter or digit, as a pattern's does ("Format: Format:"), and
    # Orca 48 hears a new choice only by the list's new name.
    pattern_times = 2 if orca_major() == 48 else 1
    said = step("Tab to the pattern list", "Tab")
    expect("Tab to the pattern list", said, "Format:")
    expect_times("... and its chosen pattern", said, "#.##", pattern_times)
    expect_times("Down chooses the next pattern", step("Down", "Down"), "#.###", pattern_times)
    expect_times("Up chooses the one before", step("Up", "Up"), "#.##", pattern_times)

    # The language: the check box, once per toggle; then a result in Russian.
    said = step("Shift+Tab to the check box", "shift+Tab")
    expect("Shift+Tab to the check box", said, "Russian Language check box")
    expect("Space checks it, said once", step("Space", "space"), "checked")
    said = step("Shift+Tab to the last result", "shift+Tab")
    expect("a result in Russian", said, "Цена 200 плюс надбавка 15% равно", "Число плюс процент: 230")
    expect_announced("a copy in Russian", step("Return on the result", "Return"), "Скопировано 230")
    step("Tab back to the check box", "Tab")
    expect("Space unchecks it, said once", step("Space", "space"), "not checked")

    # The program's message, read as an alert and closed by Return.
    for _ in range(5):
        step("Shift+Tab", "shift+Tab")
    # The letter comes from a dictation tool, not a key: Orca cuts short what
    # it is saying when a key reaches it, and a key that brings up the box can
    # reach Orca after the box has, by chance of timing.
    writer = None

    def write_letter():
        nonlocal writer
        writer = set_field_elsewhere("Number", "x")

    said = step("a letter comes into the number", action=write_letter)
    expect("the message box is an alert", said, "Please input correct values")
    said = step("Return closes it", "Return")
    writer.wait(timeout=TIMEOUT)
    expect("the focus is back in the number field", said, "Number text")
    assert not any("layered pane" in phrase for phrase in said), f"the page's stack was said: {said}"
    expect_idle("after the message box")


    # The second page: its name, then its links, which Return opens.
    said = step("Ctrl+Tab to the second page", "ctrl+Tab")
    expect("Ctrl+Tab names the page", said, "Internet")
    link = [phrase for phrase in said if "link" in phrase]
    assert link, f"Ctrl+Tab: no link was said: {said}"
    step("Return on the link", "Return")
    orca.wait_for("the link to open", lambda _line: len(opened()) == 1)
    print(f"ok - Return opens the link: {opened()}")

    print("\nWhat Orca said, step by step:")
    for title, said in HEARD:
        print(f"  {title}: {' | '.join(said)}")


def opened():
    with open(OPENED, encoding="utf-8") as log:
        return log.read().splitlines()


if __name__ == "__main__":
    if sys.argv[1:2] == ["--set-field"]:
        set_field(*sys.argv[2:4])
    else:
        main()
