#!/usr/bin/python3
"""Puts texts into the running program's two fields over AT-SPI, as an
assistive tool does: the way in that every compositor leaves open, where
a headless one takes no keys from outside.

Usage: enter_values.py NUMBER PERCENT
Each field's change runs the program's recalculation, as typing does: a
number that does not parse brings up its message box. The box's own loop
runs inside that change, so the program answers the last request only once
the box is closed: no answer within a few seconds is taken as the box shown,
which the caller then sees on the screen.
"""

import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TIMEOUT = 20.0
ANSWER_MILLISECONDS = 3000


def find(node, role, name):
    for child in node:
        if child is None:
            continue
        if child.getRole() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found:
            return found
    return None


def field(name):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tavrelo":
                found = find(app, pyatspi.ROLE_TEXT, name)
                if found:
                    return found
        time.sleep(0.2)
    raise SystemExit(f"no field named {name!r} on the accessibility bus within {TIMEOUT:g} s")


def main():
    number, percent = sys.argv[1:3]
    fields = [field("Number"), field("Percent %")]
    Atspi.set_timeout(ANSWER_MILLISECONDS, -1)
    fields[0].queryEditableText().setTextContents(number)
    try:
        fields[1].queryEditableText().setTextContents(percent)
    except GLib.Error as error:
        if "Did not receive a reply" not in error.message:
            raise
        print("no answer to the last change: a modal box is up")
    return 0


if __name__ == "__main__":
    sys.exit(main())
