#!/usr/bin/python3
"""What the program's window shows under a real desktop, read off three grabs
of the whole screen: the desktop alone, the window at rest (active), and the
window under the program's own message box (inactive).

Usage: desktop_look.py DESKTOP.png REST.png BOX.png SCALE STYLE [--pictures PREFIX]
STYLE is the Qt style the desktop gives the window: breeze or fusion.

Measures, each as WCAG contrast where it is a colour against a colour:
- the message box's edge, a ring of one colour round the box, against what
  lies just outside it (the window under it, dimmed where the compositor
  dims it): at least 3:1 on each side;
- the two fields, "Number" and "Percent %": each a whole ring in the
  screen's pixels, at least 3:1 from the window, with no second line
  alongside it within three pixels inside or out (a style's own frame left
  under the outline);
- under Breeze, no other square ring in the fields' outline colour: the
  outline drawn over Breeze's rounded check box or list;
- the "Source values" group box's frame: a line on each of its four sides,
  where its place in the window puts it, each ending at its corners (a side
  cut off by the tab page leaves the page's own border there instead);
- the inactive window's title against its title bar, under the box: at
  least 4.5:1 (and the active one's at rest, for the table).

Prints one line per figure, then "figures: " and the figures as JSON; exits 1
when one does not hold. With --pictures, writes PREFIX-rest.png and
PREFIX-box.png, the window's part of each grab.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from outline_look import rings  # noqa: E402
from scheme_look import READABLE, Reading, commonest, contrast, hex_colour  # noqa: E402

from PIL import Image, ImageChops  # noqa: E402

EDGE = 3.0
# The window's form and its fields, in logical pixels.
FORM_HEIGHT = 461
FIELD = (220, 27)
# Where the "Source values" box's sides lie from its fields: its left side
# 16 pixels left of the number field, its right side 8 right of the percent
# field, its bottom 15 below the fields.
GROUP_SIDES = {"left": 16, "right": 8, "bottom": 15}
# A line alongside an outline: most of a side in one colour this far from
# what lies there otherwise.
ALONGSIDE = 1.3
# Rows a window has wholly changed from the desktop alone, against a clock's or
# a notification's few pixels.
WINDOW_PIXELS = 400


def window_area(desktop, rest):
    """The window's rectangle (left, top, right, bottom, exclusive): the rows
    and columns in which most pixels changed when it appeared."""
    changed = ImageChops.difference(desktop, rest).convert("L").point(lambda level: 255 if level else 0)
    pixels = changed.load()
    rows = [y for y in range(changed.height) if sum(pixels[x, y] > 0 for x in range(changed.width)) >= WINDOW_PIXELS]
    columns = [x for x in range(changed.width)
               if sum(pixels[x, y] > 0 for y in range(rows[0], rows[-1] + 1)) >= WINDOW_PIXELS]
    return columns[0], rows[0], columns[-1] + 1, rows[-1] + 1


def side_pixels(ring, offset):
    """The pixels of a line offset pixels out from each side of the ring
    (inwards where offset is negative), corners left out: {side: [(x, y)]}."""
    left, top, right, bottom = ring[:4]
    corner = 4
    return {
        "top": [(x, top - offset) for x in range(left + corner, right - corner + 1)],
        "bottom": [(x, bottom + offset) for x in range(left + corner, right - corner + 1)],
        "left": [(left - offset, y) for y in range(top + corner, bottom - corner + 1)],
        "right": [(right + offset, y) for y in range(top + corner, bottom - corner + 1)],
    }


def commonest_of(picture, points):
    counts = {}
    for point in points:
        colour = picture.getpixel(point)
        counts[colour] = counts.get(colour, 0) + 1
    colour, count = max(counts.items(), key=lambda entry: entry[1])
    return colour, count / len(points)


def edge_contrasts(picture, ring):
    """The ring's colour against what lies just outside each side."""
    return {side: contrast(ring[4], commonest_of(picture, points)[0])
            for side, points in side_pixels(ring, 1).items()}


def lines_alongside(picture, ring, window):
    """Sides along which a second line runs within three pixels of the ring,
    inside (against the ring's inside) or outside (against the window)."""
    inside = commonest_of(picture, [(x, (ring[1] + ring[3]) // 2) for x in range(ring[0] + 4, ring[2] - 3)])[0]
    found = []
    for offset in (1, 2, 3):
        for place, step, against in (("outside", offset, window), ("inside", -(ring[5] - 1) - offset, inside)):
            for side, points in side_pixels(ring, step).items():
                colour, share = commonest_of(picture, points)
                if share >= 0.8 and contrast(colour, against) >= ALONGSIDE:
                    found.append(f"{ring[2] - ring[0] + 1}x{ring[3] - ring[1] + 1} at {ring[0]},{ring[1]}:"
                                 f" {side} {place} +{offset}: {hex_colour(colour)}")
    return found


def uniform_line(picture, points):
    """The line's colour where at least nine tenths of its pixels share it."""
    colour, share = commonest_of(picture, points)
    return colour if share >= 0.9 else None


def group_frame(picture, fields, scale):
    """The "Source values" box's four sides, found outward from its fields:
    {side: (where, logical distance from the fields)}, or None for a side not
    found. A side is a line of one colour standing apart from the line just
    inside it, which ends where the box's corners are."""
    number, percent = fields
    left, right = number[0], percent[2]
    top, bottom = number[1], number[3]
    found = {}

    def scan(side, start, direction, reach, line_at):
        previous = line_at(start - direction)
        for distance in range(2, reach):
            position = start + direction * distance
            colour = uniform_line(picture, line_at(position))
            inner = uniform_line(picture, line_at(position - direction))
            if colour and inner and contrast(colour, inner) >= 1.05:
                return position, colour
        return None, previous

    reach = {side: int(offset * scale) + 6 for side, offset in GROUP_SIDES.items()}
    for side, start, direction in (("left", left, -1), ("right", right, 1)):
        position, colour = scan(side, start, direction, reach[side],
                                lambda x: [(x, y) for y in range(top, bottom + 1)])
        found[side] = (position, colour)
    span = range((found["left"][0] or left) + 6, (found["right"][0] or right) - 5)
    for side, start, direction, extent in (("bottom", bottom, 1, reach["bottom"]),
                                           ("top", top, -1, int(60 * scale))):
        found[side] = scan(side, start, direction, extent, lambda y: [(x, y) for x in span])
    # A side ends at its corners: a page's border, which runs on past them
    # unbroken, is no side of the box.
    beyond = int(4 * scale) + 2
    result = {}
    for side, (position, colour) in found.items():
        if position is None:
            result[side] = None
            continue
        ends = {"left": "top bottom", "right": "top bottom", "top": "left right", "bottom": "left right"}[side].split()
        runs_on = False
        for end in ends:
            corner = found[end][0]
            if corner is None:
                continue
            step = -1 if end in ("top", "left") else 1
            past = [corner + step * distance for distance in range(1, beyond)]
            points = [(position, along) if side in ("left", "right") else (along, position) for along in past]
            runs_on |= all(picture.getpixel(point) == colour for point in points)
        edge = {"left": left, "right": right, "top": top, "bottom": bottom}[side]
        result[side] = None if runs_on else round(abs(position - edge) / scale, 1)
    return result


def title_reading(picture, window, scale, edge):
    """The title bar's text against the bar: the middle of the bar, between
    the icon and the buttons."""
    left, top, right, bottom = window
    bar_bottom = bottom - edge - round(FORM_HEIGHT * scale)
    width = right - left
    bar = (left + width // 5, top + edge, right - width // 5, bar_bottom)
    reading = Reading(picture.crop(bar), [(0, 0, bar[2] - bar[0], bar[3] - bar[1])])
    _, ink, background, ratio = reading.texts[0]
    return ink, background, ratio


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("desktop")
    parser.add_argument("rest")
    parser.add_argument("box")
    parser.add_argument("scale", type=float)
    parser.add_argument("style", choices=("breeze", "fusion"))
    parser.add_argument("--pictures")
    arguments = parser.parse_args()
    desktop, rest, box = (Image.open(path).convert("RGB") for path in
                          (arguments.desktop, arguments.rest, arguments.box))
    scale = arguments.scale
    failures = []
    figures = {}

    def report(name, value, holds, text):
        figures[name] = value
        print(("ok - " if holds else "FAILED - ") + text)
        if not holds:
            failures.append(name)

    window = window_area(desktop, rest)
    window_colour = commonest(rest.crop(window))
    edge = int(scale)
    print(f"window at {window}, its colour {hex_colour(window_colour)}")

    # The fields: whole rings of their size.
    field_size = (round(FIELD[0] * scale), round(FIELD[1] * scale))
    found = rings(rest, window, int(8 * scale), int(8 * scale))
    fields = sorted(ring for ring in found
                    if abs(ring[2] - ring[0] + 1 - field_size[0]) <= 3 and abs(ring[3] - ring[1] + 1 - field_size[1]) <= 3)
    report("fields", len(fields), len(fields) == 2,
           f"{len(fields)} of the 2 fields outlined whole, in whole pixels on all four sides"
           f" ({', '.join(f'{r[2] - r[0] + 1}x{r[3] - r[1] + 1} at {r[0]},{r[1]}' for r in fields)})")
    if len(fields) == 2:
        outline = fields[0][4]
        field_contrast = min(contrast(ring[4], window_colour) for ring in fields)
        report("field outline", round(field_contrast, 2), field_contrast >= EDGE,
               f"the fields' outline {hex_colour(outline)} stands out {field_contrast:.2f}:1 from the window")
        same_colour = [ring for ring in found if ring[4] == outline]
        doubled = [line for ring in same_colour for line in lines_alongside(rest, ring, window_colour)]
        report("doubled", len(doubled), not doubled,
               f"{len(doubled)} lines alongside the {len(same_colour)} outlines in {hex_colour(outline)}"
               + (f": {doubled}" if doubled else ""))
        squares = [ring for ring in same_colour if ring not in fields]
        if arguments.style == "breeze":
            report("squares over Breeze", len(squares), not squares,
                   f"{len(squares)} square outlines besides the fields over Breeze's rounded controls"
                   + (f": {[(r[0], r[1], r[2] - r[0] + 1, r[3] - r[1] + 1) for r in squares]}" if squares else ""))
        sides = group_frame(rest, fields, scale)
        whole = all(distance is not None for distance in sides.values())
        report("group box sides", sides, whole,
               "the \"Source values\" box's frame on all four sides, at "
               + ", ".join(f"{side} {distance if distance is not None else 'missing'}" for side, distance in sides.items()))

    # The message box: a ring that is not in the window at rest.
    at_rest = {ring[:4] for ring in found}
    boxes = [ring for ring in rings(box, window, int(100 * scale), int(50 * scale))
             if ring[:4] not in at_rest and ring[2] - ring[0] < window[2] - window[0] - 2]
    if boxes:
        message_box = max(boxes, key=lambda ring: (ring[2] - ring[0]) * (ring[3] - ring[1]))
        contrasts = edge_contrasts(box, message_box)
        lowest = min(contrasts.values())
        report("box edge", round(lowest, 2), lowest >= EDGE,
               f"the message box's edge {hex_colour(message_box[4])} stands out {lowest:.2f}:1 at least from what is"
               f" under it ({', '.join(f'{side} {ratio:.2f}' for side, ratio in contrasts.items())})")
    else:
        report("box edge", None, False, "no message box in a ring of its own colour over the window")

    ink, background, ratio = title_reading(rest, window, scale, edge)
    figures["active title"] = round(ratio, 2)
    print(f"the active title {hex_colour(ink)} on {hex_colour(background)}: {ratio:.2f}:1")
    ink, background, ratio = title_reading(box, window, scale, edge)
    report("inactive title", round(ratio, 2), ratio >= READABLE,
           f"the inactive title under the box {hex_colour(ink)} on {hex_colour(background)}: {ratio:.2f}:1")

    if arguments.pictures:
        rest.crop(window).save(arguments.pictures + "-rest.png", optimize=True)
        box.crop(window).save(arguments.pictures + "-box.png", optimize=True)
    print("figures: " + json.dumps(figures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
