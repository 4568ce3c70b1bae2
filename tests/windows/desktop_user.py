"""What the Windows tests share: a check, printed as a line of its own, and
what a user does on the private X server that scripts/windows/test.sh starts,
where wine shows the program's windows."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from polling import poll  # noqa: E402

ENGLISH_TITLE = "Tavrelo 1.0 Build 05 - 30 May 2012"
RUSSIAN_TITLE = "Таврело 1.0 Build 05 - 30 May 2012"

failures = 0


def check(what, ok, detail=""):
    global failures
    print(f"{'ok' if ok else 'not ok'} - {what}{'' if ok else ': ' + detail}", flush=True)
    failures += 0 if ok else 1


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout.strip()


def settle():
    # wine hands each key to the program through its own message queue; give
    # the program the time to handle the last one and repaint.
    time.sleep(0.4)


def keys(*names):
    xdotool("key", "--delay", "60", *names)
    settle()


def type_text(text):
    xdotool("type", "--delay", "60", text)
    settle()


def window_named(title, timeout=60):
    # Asked again until it is there: a search fails outright when a window it
    # looks at goes meanwhile, as wine's start-up windows do.
    def search():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    return poll(search, timeout, 0.3)


def start_program(wine_run, program, what):
    """The program started under wine, and its window made the active one;
    the window is None, the check failed and the program killed, where it
    never shows."""
    process = subprocess.Popen([wine_run, "", program])
    window = window_named(ENGLISH_TITLE)
    check(what, window is not None)
    if window is None:
        process.kill()
        return process, None
    xdotool("windowactivate", "--sync", window)
    return process, window
