#!/usr/bin/python3
"""Whether a window on the X server shows a dark or a light scheme, read off
grabs of the screen, as a person would see it.

Usage: scheme_look.py WINDOW_ID dark|light [--text X,Y,W,H]... [--window-colour #RRGGBB] [--seconds N]

The window's own colour is the commonest colour of its grab. It is dark where
white text contrasts with it more than black does, light where black does.
Each --text box (in the window's coordinates) holds a text: its background is
the box's commonest colour, its ink the pixel that contrasts most with that,
and the two must be 4.5:1 apart (WCAG's normal text). --window-colour asks for
exactly that window colour.

Grabs again until the window shows all of it, for up to --seconds (20 unless
given): a scheme reaches a running program a moment after the desktop changes it. Prints what
it read and exits 0 when it does, 1 with the last reading when it never does.
The last line printed is "window colour: #RRGGBB".
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from polling import poll  # noqa: E402

from PIL import ImageGrab  # noqa: E402

READABLE = 4.5


def relative_luminance(rgb):
    def linear(channel):
        encoded = channel / 255
        return encoded / 12.92 if encoded <= 0.04045 else ((encoded + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in rgb[:3])
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    a, b = relative_luminance(first), relative_luminance(second)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def is_dark(rgb):
    return contrast(rgb, (255, 255, 255)) > contrast(rgb, (0, 0, 0))


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb[:3]


def colours(picture):
    """Each colour of the picture with its count of pixels."""
    return [(colour, count) for count, colour in picture.getcolors(picture.width * picture.height)]


def commonest(picture):
    return max(colours(picture), key=lambda entry: entry[1])[0]


def window_geometry(window):
    """The window's place on the screen: x, y, width, height."""
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           check=True, capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in shell.split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def grab(window):
    x, y, width, height = window_geometry(window)
    return ImageGrab.grab(bbox=(x, y, x + width, y + height), xdisplay=os.environ["DISPLAY"]).convert("RGB")


class Reading:
    def __init__(self, picture, texts):
        self.window_colour = commonest(picture)
        self.texts = []
        for box in texts:
            x, y, width, height = box
            part = picture.crop((x, y, x + width, y + height))
            background = commonest(part)
            ink = max((colour for colour, _ in colours(part)), key=lambda colour: contrast(colour, background))
            self.texts.append((box, ink, background, contrast(ink, background)))

    def shows(self, expected, window_colour):
        return (is_dark(self.window_colour) == (expected == "dark")
                and all(ratio >= READABLE for *_, ratio in self.texts)
                and (window_colour is None or hex_colour(self.window_colour) == window_colour))

    def describe(self):
        scheme = "dark" if is_dark(self.window_colour) else "light"
        lines = [f"the window's colour {hex_colour(self.window_colour)}, {scheme}"]
        for box, ink, background, ratio in self.texts:
            lines.append(f"text at {','.join(map(str, box))}: {hex_colour(ink)} on {hex_colour(background)}, "
                         f"{ratio:.2f}:1")
        return lines


def box(text):
    return tuple(int(value) for value in text.split(","))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("window")
    parser.add_argument("expected", choices=("dark", "light"))
    parser.add_argument("--text", type=box, action="append", default=[])
    parser.add_argument("--window-colour")
    parser.add_argument("--seconds", type=float, default=20)
    arguments = parser.parse_args()

    readings = []

    def probe():
        readings.append(Reading(grab(arguments.window), arguments.text))
        return readings[-1].shows(arguments.expected, arguments.window_colour)

    shown = poll(probe, arguments.seconds, 0.2)
    if not shown:
        wanted = arguments.expected + (f", in {arguments.window_colour}" if arguments.window_colour else "")
        print(f"the window did not show {wanted} within {arguments.seconds:g} s; it showed:")
    for line in readings[-1].describe():
        print("  " + line)
    print(f"window colour: {hex_colour(readings[-1].window_colour)}")
    return 0 if shown else 1


if __name__ == "__main__":
    sys.exit(main())
