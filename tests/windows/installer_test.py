"""The installer and its uninstaller under wine, as a user without
administrator rights uses them, on the private X server of
scripts/windows/test.sh: keys from xdotool answer their questions, and the
uninstaller is started the way "Apps & features" or a silent deployment starts
it, by the command it registered. After each run the program's files, its
Start menu entry and its registration agree: all of them are there, or none
is. A file that another program holds (tests/windows/hold_file.cpp) is
named, never skipped. Runs in the wine prefix TAVRELO_WINEPREFIX.

    installer_test.py WINE_RUN SETUP.exe PORTABLE_FOLDER HOLD_FILE.exe
"""

import filecmp
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from polling import poll  # noqa: E402

import desktop_user  # noqa: E402
from desktop_user import check  # noqa: E402

WINE_RUN, SETUP, PORTABLE, HOLD_FILE = sys.argv[1:5]
os.environ["WINEPREFIX"] = os.environ["TAVRELO_WINEPREFIX"]
TITLE = "Tavrelo 1.0 Build 05 - 30 May 2012"
KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\example.tavrelo.Tavrelo"
# NSIS's exit codes: 0 done, 1 cancelled by the user, 2 stopped by the script.
STOPPED = 2

def wine(*args, timeout=120):
    return subprocess.run([WINE_RUN, "", *args], capture_output=True, text=True, timeout=timeout)


def wine_ended():
    """Waits until every program in the prefix has ended, and wine with them: a
    program started while wine is shutting down would end with it."""
    subprocess.run(["wineserver", "--wait"])


def windows_variable(name):
    return wine("cmd", "/c", f"echo %{name}%").stdout.strip()


def unix_path(windows_path):
    return wine("winepath", "-u", windows_path).stdout.strip()


def registered(value):
    """A value of the uninstall registration, or None without one."""
    query = wine("reg", "query", KEY, "/v", value)
    for line in query.stdout.splitlines():
        if line.strip().startswith(value):
            return line.split("REG_SZ", 1)[1].strip()
    return None


INSTALLED_AS_WINDOWS_SEES_IT = windows_variable("LOCALAPPDATA") + r"\Programs\Tavrelo"
INSTALLED = unix_path(INSTALLED_AS_WINDOWS_SEES_IT)
MENU_ENTRY = unix_path(windows_variable("APPDATA") + r"\Microsoft\Windows\Start Menu\Programs\Tavrelo.lnk")
PROGRAM_FILES = sorted(os.path.relpath(os.path.join(folder, name), PORTABLE)
                       for folder, _, names in os.walk(PORTABLE) for name in names)


def installation():
    """What is there of the installation: the files of the zip, the
    uninstaller, the Start menu entry and the registration."""
    present = [name for name in PROGRAM_FILES if os.path.exists(os.path.join(INSTALLED, name))]
    return {
        "program files": "all" if present == PROGRAM_FILES else "none" if not present else f"{len(present)} of {len(PROGRAM_FILES)}",
        "uninstaller": os.path.exists(os.path.join(INSTALLED, "Uninstall.exe")),
        "Start menu entry": os.path.exists(MENU_ENTRY),
        "registration": registered("UninstallString") is not None,
    }


def check_installed(what):
    state = installation()
    complete = state == {"program files": "all", "uninstaller": True, "Start menu entry": True, "registration": True}
    same = complete and not filecmp.dircmp(PORTABLE, INSTALLED).diff_files
    check(f"{what}: the program, its uninstaller, Start menu entry and registration are all there",
          complete and same, str(state))


def check_removed(what):
    state = installation()
    check(f"{what}: nothing is left, not even the folder",
          state == {"program files": "none", "uninstaller": False, "Start menu entry": False,
                    "registration": False} and not os.path.exists(INSTALLED), str(state))


def registered_command(value):
    """The uninstaller's command line that it registered, as arguments."""
    program, arguments = registered(value)[1:].split('"', 1)
    return [unix_path(program), *arguments.split()]


def run_registered(value, timeout=120):
    """Runs the uninstaller as registered, and waits for its exit code."""
    return subprocess.run([WINE_RUN, "", *registered_command(value)], timeout=timeout).returncode


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def windows_named(title):
    # NSIS's captions end in a blank.
    return xdotool("search", "--onlyvisible", "--name", f"^{title} ?$")


def wait_for(condition, timeout=60):
    return poll(condition, timeout, 0.2)


def press(window, key):
    """A key typed into the window, once the window manager has made it the active one."""
    xdotool("windowactivate", "--sync", window)
    time.sleep(0.3)
    xdotool("key", key)


class RunningProgram:
    """The installed Tavrelo.exe, started as from its Start menu entry, and its window."""

    def __enter__(self):
        self.process = subprocess.Popen([WINE_RUN, "", os.path.join(INSTALLED, "Tavrelo.exe")])
        windows = wait_for(lambda: windows_named(TITLE))
        self.window = windows[0] if windows else None
        check("Tavrelo runs", self.window is not None)
        return self

    def close(self):
        if self.process.poll() is None and self.window:
            press(self.window, "alt+F4")
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def __exit__(self, *_):
        self.close()
        wine_ended()


class HeldFile:
    """An installed file that another program holds open (see hold_file.cpp) until the block ends."""

    def __init__(self, how, name):
        self.how, self.name = how, name

    def __enter__(self):
        path = INSTALLED_AS_WINDOWS_SEES_IT + "\\" + self.name
        # The holder finds the MinGW runtime beside the program.
        self.process = subprocess.Popen([WINE_RUN, PORTABLE, HOLD_FILE, self.how, path],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        check(f"another program holds {self.name} ({self.how})", self.process.stdout.readline().strip() == "holding")
        return self

    def __exit__(self, *_):
        self.process.stdin.close()
        self.process.wait(timeout=30)
        wine_ended()


class Dialog:
    """An installer or uninstaller run with its pages, and the question it asks
    in a message box of the same caption."""

    def __init__(self, caption, command):
        self.caption = caption
        self.process = subprocess.Popen([WINE_RUN, "", *command])
        pages = wait_for(lambda: windows_named(caption))
        self.pages = pages[0] if pages else None
        check(f"{caption}: the pages appear", self.pages is not None)

    def next_page(self):
        # A page takes keys only once it is drawn.
        time.sleep(1.5)
        press(self.pages, "Return")

    def answer(self, key):
        """Answers the message box that asks a question (Return: Retry, Escape: Cancel)."""
        boxes = wait_for(lambda: [w for w in windows_named(self.caption) if w != self.pages], timeout=30)
        check(f"{self.caption}: asks to close Tavrelo", boxes is not None)
        if boxes:
            press(boxes[0], key)
            wait_for(lambda: boxes[0] not in windows_named(self.caption), timeout=10)

    def finish(self):
        """Closes the last page and returns the exit code."""
        time.sleep(2)
        if self.process.poll() is None:
            press(self.pages, "Return")
        try:
            return self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return "still running"


def main():
    status = wine(SETUP, "/S").returncode
    wine_ended()
    check("a silent installation ends with exit code 0", status == 0, f"status {status}")
    check_installed("installed silently")
    check("Apps & features uninstalls in place, so that its exit code counts",
          registered("UninstallString").endswith(r'Uninstall.exe" _?=' + INSTALLED_AS_WINDOWS_SEES_IT)
          and registered("QuietUninstallString").split('"')[2].strip().startswith("/S _?="),
          f"{registered('UninstallString')!r}, {registered('QuietUninstallString')!r}")

    with RunningProgram() as program:
        status = run_registered("QuietUninstallString", timeout=60)
        check("a silent uninstallation while Tavrelo runs stops at once, with a non-zero exit code",
              status == STOPPED, f"status {status}")
        check_installed("after it")

        status = wine(SETUP, "/S", timeout=60).returncode
        check("a silent installation over the running Tavrelo stops with a non-zero exit code",
              status == STOPPED, f"status {status}")
        check_installed("after it")

        setup = Dialog("Tavrelo Setup", [SETUP])
        setup.next_page()  # the notices
        setup.next_page()  # the folder: Install
        setup.answer("Escape")
        status = setup.finish()
        check("Cancel on the question stops the installation over the running Tavrelo",
              status == STOPPED, f"status {status}")
        check_installed("after it")

        uninstall = Dialog("Tavrelo Uninstall", registered_command("UninstallString"))
        uninstall.next_page()  # the confirmation: Uninstall
        uninstall.answer("Escape")
        status = uninstall.finish()
        check("Cancel on the question stops the uninstallation", status == STOPPED, f"status {status}")
        check_installed("after it")

        uninstall = Dialog("Tavrelo Uninstall", registered_command("UninstallString"))
        uninstall.next_page()
        program.close()
        uninstall.answer("Return")
        status = uninstall.finish()
        check("with Tavrelo closed, Retry uninstalls it", status == 0, f"status {status}")
    check_removed("uninstalled after Retry")

    status = wine(SETUP, "/S").returncode
    wine_ended()
    check_installed("installed again")
    with HeldFile("exclusive", "README.txt"):
        status = run_registered("QuietUninstallString", timeout=60)
        check("a silent uninstallation stops with a non-zero exit code", status == STOPPED, f"status {status}")
        check_installed("after it")
    with HeldFile("undeletable", "README.txt"):
        status = run_registered("QuietUninstallString", timeout=60)
        check("an uninstallation that cannot remove a file fails, with a non-zero exit code",
              status == STOPPED, f"status {status}")
        state = installation()
        check("the file is left, the program is gone and with it its Start menu entry; "
              "the uninstaller stays registered to be run again",
              state == {"program files": f"1 of {len(PROGRAM_FILES)}", "uninstaller": True,
                        "Start menu entry": False, "registration": True}, str(state))
    status = run_registered("QuietUninstallString")
    wine_ended()
    check("run again, the uninstallation ends with exit code 0", status == 0, f"status {status}")
    check_removed("uninstalled silently")

    failures = desktop_user.failures
    print(f"{failures} failed" if failures else "the installer and uninstaller leave all or nothing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
