#!/usr/bin/python3
"""The gaps in stock Qt that show only on the desktop's accessibility bus,
each expected where its mend is built (the mends named on the command line):
once a Qt no longer has one, this fails, and the mend is to be built for the
Qt versions before that one alone. run-stock-qt-gaps.sh starts the stock
program (stock_qt_program.cpp) and the bus."""

import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 10.0
MENDS = set(sys.argv[1:])


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def application():
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "stock_qt_program":
                return app
        time.sleep(0.1)
    raise AssertionError("the stock program is not on the accessibility bus")


def find(root, role):
    if root.getRole() == role:
        return root
    for child in root:
        found = child is not None and find(child, role)
        if found:
            return found
    return None


def offers(node, query):
    try:
        query(node)
        return True
    except NotImplementedError:
        return False


def new_name_signal(app):
    """Qt 6.4's bridge tells a new name with the object in place of the name."""
    heard = []
    pyatspi.Registry.registerEventListener(lambda event: heard.append(event.any_data),
                                           "object:property-change:accessible-name")
    pump(0.5)
    button = find(app, pyatspi.ROLE_PUSH_BUTTON)
    button.queryAction().doAction(0)
    deadline = time.monotonic() + TIMEOUT
    while not heard and time.monotonic() < deadline:
        pump(0.1)
    assert heard, "no name change was told"
    assert heard[-1] != "Renamed", "the name change tells the new name"
    return f"the name change told {heard[-1]!r}, not the name"


def drop_down_value(app):
    """Qt 6.4's drop-down list has no text, and its list no selection."""
    combo = find(app, pyatspi.ROLE_COMBO_BOX)
    assert not offers(combo, lambda node: node.queryText()), "the list has a text"
    assert not offers(combo[0], lambda node: node.querySelection()), "its items tell their selection"
    return "the list has no text and its items no selection"


def main():
    app = application()
    for gap in (new_name_signal, drop_down_value):
        if gap.__name__ not in MENDS:
            print(f"skip - {gap.__name__}: not mended on this Qt")
            continue
        print(f"ok - {gap.__name__}: {gap(app)}")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as failure:
        print(f"not ok - {failure}", file=sys.stderr)
        sys.exit(1)
