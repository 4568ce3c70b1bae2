#!/usr/bin/python3
"""The real window under a real Wayland compositor.

Runs weston (its desktop shell, on its x11 backend inside a private Xvfb,
which takes xdotool keys), starts the program on Qt's Wayland platform with the
client's protocol log (WAYLAND_DEBUG=1), read as the messages it names and not
by its punctuation, and asks for maximise and fullscreen
the way a user does: weston's own shortcuts, Super+Shift+M and Super+Shift+F.
The same for the program's message box. Checks that:

- the program announces the desktop entry's id as its app id;
- it survives every request and takes exactly the size that was configured;
- its content is neither stretched nor moved off centre: the pixels of the form
  (and of the box) at rest are found unchanged, centred in the maximised and in
  the fullscreen window;
- its own close button ends it with exit code 0.

Usage: weston_session_test.py PROGRAM
Exits 77 (skipped) only where this machine cannot run a compositor session:
weston, Xvfb, xdotool, Pillow or Qt's Wayland platform plugin missing.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from typing import NamedTuple

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from polling import poll  # noqa: E402

SKIPPED = 77
APP_ID = "example.tavrelo.Tavrelo"
SCREEN = (1024, 768)
FORM = (549, 461)
# The edge that the program draws round a window it frames itself, but in full screen.
EDGE = 1
WAIT_SECONDS = 30

WESTON_INI = """\
[core]
idle-time=0

[shell]
panel-position=none
background-color=0xff204060
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none

# No on-screen keyboard over the window when a field takes the focus.
[input-method]
path=
"""


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIPPED)


try:
    from PIL import Image, ImageChops, ImageGrab
except ImportError:
    skip("Pillow (python3-pil) is not installed")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, seconds=WAIT_SECONDS):
    result = poll(probe, seconds, 0.05)
    if not result:
        raise Failure(f"timed out waiting for {what}")
    return result


def window_box(desktop, screen):
    """The bounding box of what the program drew over the desktop, the pointer's corner left out."""
    pointer = (SCREEN[0] - 40, 0, SCREEN[0], 40)
    desktop, screen = desktop.copy(), screen.copy()
    for picture in (desktop, screen):
        picture.paste((0, 0, 0), pointer)
    return ImageChops.difference(desktop, screen).getbbox()


def same(a, b):
    """The same picture, but for rounding: a cached paint may differ from a
    fresh one by a level or two, a moved or stretched one by far more."""
    if a.size != b.size:
        return False
    difference = ImageChops.difference(a, b).convert("L")
    return difference.point(lambda level: 255 if level > 2 else 0).getbbox() is None


class Session:
    """Xvfb, weston on it, and the program on weston."""

    def __init__(self, work, program):
        self.work = work
        self.program = program
        self.processes = []
        self.runtime = os.path.join(work, "runtime")
        self.log_path = os.path.join(work, "program.log")
        self.display = None
        self.app = None

    def start_desktop(self):
        self.display = self._start_x_server()
        os.mkdir(self.runtime, 0o700)
        self._start_weston()

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        width, height = SCREEN
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                     "-nolisten", "tcp"], env=self._desktop_env(), pass_fds=(write_end,), log="xvfb.log")
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        check(number, "Xvfb did not start")
        return f":{number}"

    def _start_weston(self):
        config = os.path.join(self.work, "weston.ini")
        with open(config, "w") as file:
            file.write(WESTON_INI)
        width, height = SCREEN
        self._spawn(["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={width}",
                     f"--height={height}", "--socket=tavrelo-test", f"--config={config}"],
                    env=self._desktop_env(DISPLAY=self.display), log="weston.log")
        socket = os.path.join(self.runtime, "tavrelo-test")
        wait_for("weston's socket", lambda: os.path.exists(socket))
        background = (0x20, 0x40, 0x60)
        # Away from the centre, where weston's cursor starts.
        wait_for("weston's background", lambda: self.screenshot().getpixel((8, height - 8)) == background)
        # Keys reach weston's X window under the pointer; the corner is outside
        # every form, so weston's cursor never covers what is compared.
        self.point_at(width - 4, 2)

    def _env(self, **extra):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "WAYLAND_", "DISPLAY"))}
        env.update(XDG_RUNTIME_DIR=self.runtime, LANG="C.UTF-8", **extra)
        return env

    def _desktop_env(self, **extra):
        """The environment of the desktop's own programs (Xvfb, weston,
        xdotool), on the real clock even where the test runs under a faked
        one (libfaketime, as reprotest varies the time): weston sets its
        repaint timers at deadlines read from the clock, which the kernel
        then waits for on the real one, and would never paint. The program
        under test keeps the faked clock."""
        env = self._env(**extra)
        preload = [library for library in env.pop("LD_PRELOAD", "").replace(":", " ").split()
                   if "libfaketime" not in os.path.basename(library)]
        if preload:
            env["LD_PRELOAD"] = " ".join(preload)
        return {key: value for key, value in env.items() if not key.startswith("FAKETIME")}

    def _spawn(self, command, env=None, log=None, pass_fds=()):
        output = open(os.path.join(self.work, log), "w")
        process = subprocess.Popen(command, env=env, stdout=output, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, pass_fds=pass_fds)
        self.processes.append(process)
        return process

    def start_program(self):
        self.app = self._spawn([self.program], log="program.log",
                               env=self._env(WAYLAND_DISPLAY="tavrelo-test", QT_QPA_PLATFORM="wayland",
                                             WAYLAND_DEBUG="1"))

    def log(self):
        with open(self.log_path, errors="replace") as file:
            return file.read()

    def alive(self):
        check(self.app.poll() is None,
              f"the program ended with exit code {self.app.returncode}:\n" + "\n".join(
                  line for line in self.log().splitlines() if "error" in line.lower()))

    def wait_for_message(self, what, matches, since=0):
        """The first message of the protocol log from offset since on that matches."""
        def probe():
            self.alive()
            return next((message for message in messages(self.log()[since:]) if matches(message)), None)
        return wait_for(what, probe)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self._desktop_env(DISPLAY=self.display), check=True)

    def point_at(self, x, y):
        """Puts weston's pointer at (x, y). Its x11 backend moves it by the X
        pointer's moves, stopped at the screen's edges: a move across the whole
        screen up and left first takes it to (0, 0) from wherever it was."""
        width, height = SCREEN
        for to in ((width - 1, height - 1), (0, 0), (x, y)):
            self.xdotool("mousemove", str(to[0]), str(to[1]))

    def key(self, *keys):
        self.xdotool("key", "--delay", "100", *keys)

    def screenshot(self):
        return ImageGrab.grab(xdisplay=self.display)

    def settled_screenshot(self):
        """The screen once two grabs a quarter second apart agree."""
        previous = [self.screenshot()]

        def probe():
            time.sleep(0.25)
            current = self.screenshot()
            stable = same(current, previous[0])
            previous[0] = current
            return current if stable else None
        return wait_for("the screen to settle", probe)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class Message(NamedTuple):
    """One line of the protocol log: a request or an event, the interface
    and id of the object it is for, and the words and numbers of its
    arguments (line keeps the whole line, for its strings)."""
    interface: str
    object: int
    name: str
    arguments: list
    line: str


TOKEN = re.compile(r"[A-Za-z_]\w*|-?\d+")


def messages(log):
    """The messages of a protocol log, read from its words and numbers alone:
    libwayland writes "xdg_toplevel@13.configure(1024, 768, ...)" up to 1.22,
    "xdg_toplevel#13.configure(...)" from 1.23 on, each after a time and,
    lately, the name of a queue. The message is the first word, number, word
    whose first word names an interface, as every protocol's do: with an
    underscore (wl_surface, xdg_toplevel)."""
    found = []
    for line in log.splitlines():
        tokens = [int(token) if token.lstrip("-").isdigit() else token for token in TOKEN.findall(line)]
        for at in range(len(tokens) - 2):
            interface, number, name = tokens[at:at + 3]
            if isinstance(interface, str) and "_" in interface and isinstance(number, int) and isinstance(name, str):
                found.append(Message(interface, number, name, tokens[at + 3:], line))
                break
    return found


def is_message(interface, name, object_id=None):
    return lambda message: (message.interface == interface and message.name == name
                            and object_id in (None, message.object))


class Toplevel:
    """One xdg_toplevel of the program, as its protocol log names it."""

    def __init__(self, surface, toplevel):
        self.surface, self.toplevel = surface, toplevel

    def has_geometry(self, width, height):
        geometry = is_message("xdg_surface", "set_window_geometry", self.surface)
        return lambda message: geometry(message) and message.arguments == [0, 0, width, height]


def toplevels(log):
    """Each toplevel the program made: the surface it asked a toplevel for, and the id of that toplevel."""
    made = [message for message in messages(log) if is_message("xdg_surface", "get_toplevel")(message)]
    return [Toplevel(message.object, message.arguments[message.arguments.index("xdg_toplevel") + 1])
            for message in made]


def request(session, toplevel, shortcut, size):
    """Presses one of weston's shortcuts and waits until the window took the size it
    was configured to, or with no size configured (back at rest) its own size."""
    since = len(session.log())
    session.key(shortcut)
    configured = list(SCREEN) if size == SCREEN else [0, 0]
    configure = is_message("xdg_toplevel", "configure", toplevel.toplevel)
    session.wait_for_message(f"a configure of {configured} after {shortcut}",
                             lambda message: configure(message) and message.arguments[:2] == configured, since)
    try:
        session.wait_for_message(f"the window geometry {size}", toplevel.has_geometry(*size), since)
    except Failure as failure:
        answers = [message.arguments for message in messages(session.log()[since:])
                   if is_message("xdg_surface", "set_window_geometry", toplevel.surface)(message)]
        raise Failure(f"{failure}; the window answered: {answers[-1:] or 'nothing'}") from None
    screen = session.settled_screenshot()
    session.alive()
    return screen


def centred(content_size, top, edge):
    """Where content of that size sits in a window filling the screen, inside an
    edge of that width and below a bar of height top."""
    width, height = content_size
    left = edge + (SCREEN[0] - 2 * edge - width) // 2
    above = edge + top + (SCREEN[1] - 2 * edge - top - height) // 2
    return (left, above, left + width, above + height)


def find(picture, screen):
    """Where picture appears unchanged in screen: a row of it found to the letter
    (its most varied rows first) names the place, and the whole is compared there."""
    width, height = picture.size
    rows = sorted(range(height), key=lambda y: -len(set(picture.crop((0, y, width, y + 1)).getdata())))
    for row in rows[:8]:
        needle = picture.crop((0, row, width, row + 1)).tobytes()
        for y in range(row, screen.height - (height - row) + 1):
            line = screen.crop((0, y, screen.width, y + 1)).tobytes()
            at = line.find(needle)
            while at >= 0:
                left, top = at // 3, y - row
                if at % 3 == 0 and same(screen.crop((left, top, left + width, top + height)), picture):
                    return left, top
                at = line.find(needle, at + 1)
    return None


def run(session):
    session.start_desktop()
    desktop = session.settled_screenshot()
    session.start_program()
    try:
        session.wait_for_message("the window to be activated", is_message("wl_keyboard", "enter"))
    except Failure:
        if 'Could not find the Qt platform plugin "wayland"' in session.log():
            skip("Qt's Wayland platform plugin (qt6-wayland) is not installed")
        raise
    log = session.log()
    app_ids = [message.line for message in messages(log) if is_message("xdg_toplevel", "set_app_id")(message)]
    check(app_ids and all(APP_ID in line for line in app_ids), f"the app id is not {APP_ID}: {app_ids}")
    main = toplevels(log)[0]

    # At rest: the window is the form under the title bar inside the edge, nothing beside it.
    rest = session.settled_screenshot()
    box = window_box(desktop, rest)
    check(box is not None, "the window did not appear")
    left, top, right, bottom = box
    title_bar = bottom - top - FORM[1] - 2 * EDGE
    check(right - left == FORM[0] + 2 * EDGE and title_bar > 0,
          f"the window at rest is {box}, not the form under a title bar inside an edge")
    form = rest.crop((left + EDGE, top + EDGE + title_bar, right - EDGE, bottom - EDGE))
    at_rest = (FORM[0] + 2 * EDGE, FORM[1] + title_bar + 2 * EDGE)
    print(f"at rest: window {right - left} x {bottom - top} at ({left}, {top}), title bar {title_bar} px")

    maximised = request(session, main, "super+shift+m", SCREEN)
    check(same(maximised.crop(centred(FORM, title_bar, EDGE)), form),
          "maximised, the form is not found unchanged and centred below the title bar")
    request(session, main, "super+shift+m", at_rest)
    fullscreen = request(session, main, "super+shift+f", SCREEN)
    check(same(fullscreen.crop(centred(FORM, 0, 0)), form), "fullscreen, the form is not found unchanged and centred")
    request(session, main, "super+shift+f", at_rest)
    print("main window: survived maximise and fullscreen, form unchanged and centred")

    # A number that does not parse brings up the program's message box.
    since = len(session.log())
    session.key("Tab", "x", "Tab", "1")
    app_id = session.wait_for_message("the message box", is_message("xdg_toplevel", "set_app_id"), since)
    check(APP_ID in app_id.line, f"the message box's app id is not {APP_ID}: {app_id.line}")
    message = toplevels(session.log())[-1]
    size = session.wait_for_message("the message box's size",
                                    is_message("xdg_surface", "set_window_geometry", message.surface), since)
    box_size = (size.arguments[2] - 2 * EDGE, size.arguments[3] - title_bar - 2 * EDGE)
    box_rest = session.settled_screenshot()
    maximised = request(session, message, "super+shift+m", SCREEN)
    content = maximised.crop(centred(box_size, title_bar, EDGE))
    check(find(content, box_rest) is not None,
          "the maximised message box's centred content is not the box at rest unchanged")
    request(session, message, "super+shift+m", tuple(size.arguments[2:4]))
    fullscreen = request(session, message, "super+shift+f", SCREEN)
    check(same(fullscreen.crop(centred(box_size, 0, 0)), content),
          "the fullscreen message box's content moved or changed")
    request(session, message, "super+shift+f", tuple(size.arguments[2:4]))
    since = len(session.log())
    session.key("Return")
    session.wait_for_message("the message box to close", is_message("xdg_toplevel", "destroy", message.toplevel), since)
    print("message box: survived maximise and fullscreen, content unchanged and centred")

    # The close button sits at the right end of the title bar.
    left, top, right, _ = window_box(desktop, session.settled_screenshot())
    session.point_at(right - EDGE - title_bar // 2, top + EDGE + title_bar // 2)
    session.xdotool("click", "1")
    try:
        code = session.app.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure(f"closed by its close button, the program had not ended {WAIT_SECONDS} s later") from None
    check(code == 0, f"closed by its close button, the program ended with exit code {code}")
    print("closed by its own close button: exit code 0")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for tool in ("weston", "Xvfb", "xdotool"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    program = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="tavrelo-weston-")
    session = Session(work, program)
    try:
        run(session)
    except Failure as failure:
        print(f"FAILED: {failure}\n(logs in {work})")
        return 1
    finally:
        session.stop()
    shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
