#!/usr/bin/python3
"""A keyboard and screen-reader user's walk through the running window, over
AT-SPI. run-atspi-test.sh starts the program and the accessibility bus; this
script types keys with xdotool, reads the tree, performs actions and listens to
events with pyatspi, and fails on the first thing that is not as it should be.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TIMEOUT = 10.0
OPENED = os.environ["TAVRELO_OPENED"]  # one line per address the program asked to open


# --- driving and reading ---------------------------------------------------

def pump(seconds=0.0):
    """Delivers the events that have arrived, for at least seconds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, condition):
    deadline = time.monotonic() + TIMEOUT
    last = None
    while True:
        pump()
        try:
            value = condition()
            if value:
                return value
            last = value
        except Exception as error:  # the tree changes under us while the window updates
            last = error
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what} (last seen: {last!r})")
        time.sleep(0.05)


def check(what, condition):
    wait_for(what, condition)
    print(f"ok - {what}")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True).stdout


def opened():
    with open(OPENED, encoding="utf-8") as log:
        return log.read().splitlines()


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    raise LookupError(f"no {pyatspi.Role(role)} named {name!r}")


def has(node, state):
    return node.getState().contains(state)


def focused(root):
    return [node for node in walk(root) if has(node, pyatspi.STATE_FOCUSED)]


def focus_is(root, node):
    """The one object that reports the focus is node."""
    now = focused(root)
    return len(now) == 1 and now[0] == node


def text_of(node):
    return node.queryText().getText(0, -1)


def labelled_by(node):
    return [relation.getTarget(0) for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def perform(node, action):
    actions = node.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    assert action in names, f"{node.name!r} offers {names}, not {action!r}"
    return actions.doAction(names.index(action))


class Heard:
    """Events announced over the bus, as a screen reader hears them."""

    def __init__(self):
        self.events = []
        for kind in ("object:text-changed", "object:state-changed:focused",
                     "object:property-change:accessible-name"):
            pyatspi.Registry.registerEventListener(self._hear, kind)

    def _hear(self, event):
        self.events.append((event.source, event.type, event.detail1, event.any_data))

    def inserted(self, source):
        return [data for node, kind, _, data in self.events
                if node == source and kind.startswith("object:text-changed:insert")]

    def new_names(self, source):
        """What each change of the source's name said it became (a screen
        reader speaks it for the object in focus)."""
        return [data for node, kind, _, data in self.events
                if node == source and kind.startswith("object:property-change:accessible-name")]

    def names_changed(self, source):
        return len(self.new_names(source))

    def last_focused(self):
        gained = [node for node, kind, gained, _ in self.events
                  if kind.startswith("object:state-changed:focused") and gained]
        return gained[-1] if gained else None


def qt_version(app):
    return tuple(int(part) for part in app.get_toolkit_version().split(".")[:2])


def find_application():
    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tavrelo":
                return app
        return None
    app = wait_for("the program on the accessibility bus", application)
    # Read everything afresh from the program, never from libatspi's cache.
    app.set_cache_mask(Atspi.Cache.NONE)
    return app


# --- the walk ---------------------------------------------------------------

def main():
    heard = Heard()
    app = find_application()
    frame = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME))
    check("the main window is a frame named by its title",
          lambda: frame.name == "Tavrelo 1.0 Build 05 - 30 May 2012")
    pump(0.5)  # the program hears of our listener

    page = find(frame, pyatspi.ROLE_PAGE_TAB, "Tavrelo Calculator")
    check("at start the calculator's page tab alone has the focus", lambda: focus_is(app, page))

    number = find(frame, pyatspi.ROLE_TEXT, "Number")
    percent = find(frame, pyatspi.ROLE_TEXT, "Percent %")
    check("each edit is labelled by its own caption",
          lambda: labelled_by(number)[0].name == "Number" and labelled_by(percent)[0].name == "Percent %")
    keys("Tab")
    check("Tab goes to the number, alone focused", lambda: focus_is(app, number))
    type_text("200")
    keys("Tab")
    type_text("15")

    # A screen reader speaks a label by its name, so a result's name tells its number too.
    shares = [wait_for(name, lambda name=name: find(frame, pyatspi.ROLE_PUSH_BUTTON, name)) for name in
              ("Percentage of the number: 30", "Number less the percentage: 170", "Number plus the percentage: 230")]
    check("the three results read 30, 170 and 230", lambda: [text_of(s) for s in shares] == ["30", "170", "230"])
    check("each result sits in a box named by its sentence",
          lambda: [s.parent.name for s in shares]
          == ["What is 15% of 200", "Price 200 minus discout 15%", "Price 200 plus discout 15%"])

    keys("Tab")
    check("Tab goes on to the first result", lambda: focus_is(app, shares[0]))
    keys("Return")
    check("Return copies the focused result", lambda: clipboard() == "30")
    keys("Tab", "ctrl+c")
    check("Ctrl+C copies the next one", lambda: focus_is(app, shares[1]) and clipboard() == "170")
    keys("Tab", "space")
    check("Space copies the third", lambda: focus_is(app, shares[2]) and clipboard() == "230")
    perform(shares[0], "Press")
    check("the press action copies a result", lambda: clipboard() == "30")

    check("a result takes the focus when asked", lambda: shares[0].queryComponent().grabFocus())
    check("... and alone reports it", lambda: focus_is(app, shares[0]))
    heard_before = len(heard.inserted(shares[0]))
    names_before = len(heard.new_names(shares[0]))
    percent.queryEditableText().setTextContents("20")
    check("a result that changes while focused is heard with its new value",
          lambda: heard.inserted(shares[0])[heard_before:] == ["40"])
    check("... and its new name, as text", lambda: heard.new_names(shares[0])[names_before:]
          == ["Percentage of the number: 40"])
    pump(0.5)
    assert heard.inserted(shares[0])[heard_before:] == ["40"], \
        f"heard {heard.inserted(shares[0])[heard_before:]}, not just the new value"
    assert len(heard.new_names(shares[0])) == names_before + 1, \
        f"heard the names {heard.new_names(shares[0])[names_before:]}"
    print("ok - ... once, without the '...' written on the way")

    language = find(frame, pyatspi.ROLE_CHECK_BOX, "Russian Language")
    names_before = heard.names_changed(shares[0])
    perform(language, "Toggle")
    check("the Toggle action switches the language",
          lambda: frame.name == "Таврело 1.0 Build 05 - 30 May 2012" and has(language, pyatspi.STATE_CHECKED))
    check("names and sentences follow it",
          lambda: number.name == "Число" and shares[0].name == "Процент от числа: 40"
          and shares[0].parent.name == "Сколько будет 20% от числа 200")
    check("... and a result tells of its new name",
          lambda: heard.names_changed(shares[0]) > names_before)
    language.queryComponent().grabFocus()
    keys("space")
    check("Space switches it back", lambda: frame.name == "Tavrelo 1.0 Build 05 - 30 May 2012"
          and number.name == "Number" and not has(language, pyatspi.STATE_CHECKED))
    perform(language, "Toggle")
    check("each toggle switches once", lambda: frame.name.startswith("Таврело"))
    perform(language, "Toggle")
    check("... in either direction", lambda: frame.name.startswith("Tavrelo"))

    patterns = find(frame, pyatspi.ROLE_COMBO_BOX)
    check("the pattern list is labelled by \"Format:\"", lambda: labelled_by(patterns)[0].name == "Format:")
    check("... can expand and is closed", lambda: has(patterns, pyatspi.STATE_EXPANDABLE)
          and not has(patterns, pyatspi.STATE_EXPANDED))
    perform(patterns, "Press")
    check("... is expanded while open", lambda: has(patterns, pyatspi.STATE_EXPANDED))
    perform(patterns, "Press")
    check("... and not once closed again", lambda: not has(patterns, pyatspi.STATE_EXPANDED))
    percent.queryEditableText().setTextContents("12.3456")
    check("with 12.3456% the result reads 24.69", lambda: text_of(shares[0]) == "24.69")
    perform(find(patterns, pyatspi.ROLE_LIST_ITEM, "#.####"), "Toggle")
    check("choosing #.#### in the list recalculates",
          lambda: patterns.name == "#.####" and text_of(shares[0]) == "24.6912")
    check("the language check box keeps the focus alone", lambda: focus_is(app, language))

    number.queryComponent().grabFocus()
    keys("End")
    type_text("x")
    alert = wait_for("the message box", lambda: find(app, pyatspi.ROLE_ALERT))
    check("the message box is a modal alert", lambda: has(alert, pyatspi.STATE_MODAL) and alert.name == "Tavrelo")
    check("... that says what is wrong", lambda: find(alert, pyatspi.ROLE_LABEL, "Please input correct values"))
    keys("Return")
    check("Return dismisses it", lambda: all(child is None or child.getRole() != pyatspi.ROLE_ALERT
                                             for child in app))
    keys("BackSpace")
    check("the number is back to 200", lambda: text_of(shares[0]) == "24.6912")

    walk_the_links(app, frame, heard)


def walk_the_links(app, frame, heard):
    tabs = find(frame, pyatspi.ROLE_PAGE_TAB_LIST)
    internet = find(tabs, pyatspi.ROLE_PAGE_TAB, "Internet")
    perform(internet, "Press")
    if qt_version(app) >= (6, 8):
        check("the tab strip tells the pressed tab as its selection (Qt 6.8 and later)",
              lambda: tabs.querySelection().nSelectedChildren == 1
              and tabs.querySelection().getSelectedChild(0) == internet)
    tabs.queryComponent().grabFocus()
    check("the Internet page tab alone has the focus", lambda: focus_is(app, internet))
    check("... and is announced focused after the tab strip", lambda: heard.last_focused() == internet)
    stops = [
        ("Facebook", "https://www.facebook.com/tavrelo", "Return"),
        ("Googe Plus", "https://plus.google.com/+Tavrelo", "space"),
        ("Twitter", "https://twitter.com/tavrelo", "Return"),
        ("Tavrelo Converter - Таврело Конвертер", "https://www.tavrelo.example/converter/", "space"),
        ("About", "https://www.tavrelo.example/calculator/", "KP_Enter"),
        ("www.tavrelo.example", "https://www.tavrelo.example/", "Return"),
    ]
    for name, address, key in stops:
        link = find(frame, pyatspi.ROLE_LINK, name)
        keys("Tab")
        check(f"Tab reaches the link {name!r}, alone focused", lambda: focus_is(app, link))
        before = len(opened())
        keys(key)
        check(f"{key} opens {address}", lambda: opened()[before:] == [address])
        pump(0.3)
        assert opened()[before:] == [address], f"{key} opened {opened()[before:]}"
    keys("Tab")
    check("Tab comes round to the page tab", lambda: focus_is(app, internet) and heard.last_focused() == internet)
    before = len(opened())
    perform(find(frame, pyatspi.ROLE_LINK, "Twitter"), "Press")
    check("the press action opens a link once", lambda: opened()[before:] == ["https://twitter.com/tavrelo"])


if __name__ == "__main__":
    try:
        main()
    except (AssertionError, LookupError) as failure:
        print(f"not ok - {failure}", file=sys.stderr)
        sys.exit(1)
