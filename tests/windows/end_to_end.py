"""The real Tavrelo.exe under wine, used as a person would: keys and mouse from
xdotool on the private X server that wine draws on, results read back from the
clipboard that wine shares with that server, links caught by a stand-in
browser (wine hands web addresses to xdg-open), the title from the window
manager. Run by scripts/windows/test.sh, which starts the X server and the
stand-in and gives the program and the file the stand-in writes to:

    end_to_end.py WINE_RUN TAVRELO_EXE OPENED_FILE [SCREENSHOT.png]

The window must show the mode that the prefix plays (TAVRELO_WINDOWS_THEME,
as wine-run.sh reads it: light unless dark), its texts readable in it, as
tests/desktop_scheme/scheme_look.py reads them off the screen.
"""

import os
import subprocess
import sys
import time

import desktop_user
from desktop_user import ENGLISH_TITLE, RUSSIAN_TITLE, check, keys, settle, start_program, type_text, window_named, xdotool

WINE_RUN, PROGRAM, OPENED = sys.argv[1:4]
SCREENSHOT = sys.argv[4] if len(sys.argv) > 4 else None

# Centres of controls in the window's client area, from the form: the page
# control at (8, 71), its pages below a tab strip of about 22 pixels.
PAGE_X, PAGE_Y = 8 + 2, 71 + 22
NUMBER_FIELD = (PAGE_X + 3 + 16 + 110, PAGE_Y + 3 + 48 + 13)
PLUS_RESULT = (PAGE_X + 3 + 2 + 255, PAGE_Y + 227 + 15 + 20)
FACEBOOK_LINK = (PAGE_X + 3 + 26 + 27, PAGE_Y + 3 + 32 + 6)
# Texts at places the form fixes, as x,y,width,height: the header line on its
# band, the tab strip, the "Number" caption and the first result's figure.
TEXTS = ["24,10,170,25", "8,71,530,20", "24,117,80,20", "20,200,500,40"]
SCHEME_LOOK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop_scheme", "scheme_look.py")

def check_copied(what, action, expected):
    text = copied(action)
    check(what, text == expected, f"copied {text!r}")


def click(window, point):
    xdotool("mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1")
    settle()


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True).stdout


def copied(action):
    """What lands on the clipboard after action, which must put something new there."""
    subprocess.run(["xclip", "-selection", "clipboard"], input="(nothing copied)", text=True, check=True)
    time.sleep(0.2)
    action()
    for _ in range(20):
        text = clipboard()
        if text != "(nothing copied)":
            return text
        time.sleep(0.1)
    return clipboard()


def opened():
    with open(OPENED, encoding="utf-8") as lines:
        return [line.strip() for line in lines]


def main():
    program, window = start_program(WINE_RUN, PROGRAM, "the window appears with the English title")
    if window is None:
        return 1
    settle()

    keys("Tab")
    type_text("200")
    keys("Tab")
    type_text("15")
    keys("Tab")
    check_copied("200 and 15: the percentage is 30", lambda: keys("ctrl+c"), "30")
    keys("Tab")
    check_copied("the number less it is 170", lambda: keys("Return"), "170")
    check_copied("a click on the number plus it copies 230", lambda: click(window, PLUS_RESULT), "230")
    mode = os.environ.get("TAVRELO_WINDOWS_THEME", "light")
    look = subprocess.run([sys.executable, SCHEME_LOOK, window, mode, *[f"--text={box}" for box in TEXTS]],
                          capture_output=True, text=True)
    check(f"the window shows Windows' {mode} mode, each text readable", look.returncode == 0)
    print(look.stdout, end="", flush=True)
    if SCREENSHOT:
        subprocess.run(["import", "-window", window, SCREENSHOT], check=True)

    # A click leaves the keyboard where it was: on the number less it.
    keys("shift+Tab", "shift+Tab")  # the percent field
    keys("ctrl+a")
    type_text("12,5")
    check_copied("a comma in the percent becomes a point", lambda: keys("ctrl+a", "ctrl+c"), "12.5")
    keys("Tab")
    check_copied("200 and 12,5: the percentage is 25", lambda: keys("ctrl+c"), "25")

    keys("shift+Tab", "ctrl+a")
    type_text("33.33333")
    keys("shift+Tab", "ctrl+a")
    type_text("1")
    keys("Tab", "Tab")
    check_copied("1 and 33.33333 under #.##: .33", lambda: keys("ctrl+c"), ".33")
    keys("Tab", "Tab", "Tab", "Tab", "Down")  # the pattern list, one pattern on
    keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    check_copied("#.### re-rounds the result to .333", lambda: keys("ctrl+c"), ".333")

    keys("Tab", "Tab", "Tab", "space")  # the language check box
    check("the language switch changes the title", window_named(RUSSIAN_TITLE, timeout=10) is not None)
    keys("space")
    check("and back", window_named(ENGLISH_TITLE, timeout=10) is not None)

    keys("ctrl+Tab")
    click(window, FACEBOOK_LINK)
    for _ in range(50):
        if opened():
            break
        time.sleep(0.2)
    check("a click on a link goes to the shell's execute call and the browser",
          opened() == ["https://www.facebook.com/tavrelo"], str(opened()))

    keys("ctrl+Tab")
    click(window, NUMBER_FIELD)
    keys("ctrl+a")
    type_text("-")
    box = window_named("Tavrelo", timeout=20)
    check('"-" raises the message box, captioned "Tavrelo"', box is not None)
    if box is not None:
        keys("Return")
        time.sleep(0.5)
        check("Return closes the message box", window_named("Tavrelo", timeout=3) is None)

    xdotool("windowactivate", "--sync", window)
    keys("alt+F4")
    try:
        status = program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        program.kill()
        status = "still running"
    check("Alt+F4 ends the program with exit code 0", status == 0, f"status {status}")

    failures = desktop_user.failures
    print(f"{failures} failed" if failures else "all end-to-end checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
