#!/usr/bin/python3
"""The boxes a window on the X server shows outlined, read off a grab of the
screen: a box is a top and a bottom line of the same extent, straight
horizontal lines of one colour that stands out 3:1 from the window's own
colour (its grab's commonest), as a style draws them. A line that runs to a
side of the grab is the window's own edge or the screen beyond it, and is
left out.

Usage: outline_look.py WINDOW_ID [--length N] [--colour #RRGGBB]

Looks at lines at least --length pixels long (100 unless given), of the one
--colour where given. Prints "window colour: #RRGGBB", then "outline colour:
#RRGGBB", the colour of most of the lines' pixels, "boxes: N", and
"touching: N", the boxes along one of whose lines something else that stands
out lies right above or below (a control's edge on the line, or the line
through a control), then each box and each line left alone.
"""

import argparse
import os
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scheme_look import commonest, contrast, grab, hex_colour  # noqa: E402

EDGE = 3.0


# A line's ends, where a box's corner turns, are not looked at for what touches it.
CORNER = 4


def lines(picture, length, colour):
    """Each line as (row, first column, its colour, its length)."""
    found = []
    window = commonest(picture)
    pixels = picture.load()
    for y in range(picture.height):
        x = 0
        while x < picture.width:
            start, ink = x, pixels[x, y]
            while x < picture.width and pixels[x, y] == ink:
                x += 1
            if (x - start >= length and start > 0 and x < picture.width and contrast(ink, window) >= EDGE
                    and (colour is None or hex_colour(ink) == colour)):
                found.append((y, start, ink, x - start))
    return window, found


def boxes(found):
    """The lines paired into boxes, each top with the first line below it of
    the same extent, give or take the pixel of a rounded corner; and the
    lines left alone."""
    paired, alone = [], []
    rest = sorted(found)
    while rest:
        top = rest.pop(0)
        bottom = next((line for line in rest if abs(line[1] - top[1]) <= 2 and abs(line[3] - top[3]) <= 2), None)
        if bottom:
            rest.remove(bottom)
            paired.append((top, bottom))
        else:
            alone.append(top)
    return paired, alone


def rings(picture, area, width, height):
    """Each rectangle inside area (left, top, right, bottom) whose four sides
    are wholly of one colour, at least width by height pixels: as (left, top,
    right, bottom, colour, thickness), right and bottom inclusive. A ring of
    sides two pixels wide is one ring, of thickness 2. Rounded or antialiased
    corners make no ring: only a box drawn square in whole screen pixels is
    one."""
    pixels = picture.load()
    found = []
    left, top, right, bottom = area
    # A ring is hollow: the corner just inside it is of another colour, and
    # a box filled with one colour is none.
    for y in range(top, bottom):
        x = left
        while x < right:
            start, ink = x, pixels[x, y]
            while x < right and pixels[x, y] == ink:
                x += 1
            end = x - 1
            if end - start + 1 < width or any(ring[0] == start and ring[2] == end and 0 < y - ring[1] <= ring[5]
                                              for ring in found):
                continue
            depth = 0
            while (y + depth < bottom and pixels[start, y + depth] == ink and pixels[end, y + depth] == ink):
                depth += 1
            # The lowest row that closes the ring, and how far the closing
            # line reaches up, which is the ring's thickness.
            for last in range(y + depth - 1, y + height - 2, -1):
                if all(pixels[column, last] == ink for column in range(start, end + 1)):
                    thickness = 1
                    while (thickness < depth and all(pixels[column, y + thickness] == ink
                                                     for column in range(start, end + 1))):
                        thickness += 1
                    if last - y > 2 * thickness and pixels[start + thickness, y + thickness] != ink:
                        found.append((start, y, end, last, ink, thickness))
                    break
    return found


def touches(picture, window, line):
    """Whether something that stands out lies right above or below the line."""
    y, start, _, length = line
    pixels = picture.load()
    for row in (y - 1, y + 1):
        if 0 <= row < picture.height:
            for x in range(start + CORNER, start + length - CORNER):
                if contrast(pixels[x, row], window) >= EDGE:
                    return True
    return False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("window")
    parser.add_argument("--length", type=int, default=100)
    parser.add_argument("--colour")
    arguments = parser.parse_args()
    picture = grab(arguments.window)
    window, found = lines(picture, arguments.length, arguments.colour)
    pixels = Counter()
    for *_, ink, length in found:
        pixels[ink] += length
    paired, alone = boxes(found)
    touching = [box for box in paired if any(touches(picture, window, line) for line in box)]
    print(f"window colour: {hex_colour(window)}")
    print(f"outline colour: {hex_colour(pixels.most_common(1)[0][0]) if pixels else 'none'}")
    print(f"boxes: {len(paired)}")
    print(f"touching: {len(touching)}")
    for box in paired:
        (top, x, ink, length), (bottom, *_) = box
        print(f"  box from {x}, {top} to row {bottom}: {length} px wide, {hex_colour(ink)}"
              f"{', touching' if box in touching else ''}")
    for y, x, ink, length in alone:
        print(f"  a line alone in row {y} from {x}: {length} px of {hex_colour(ink)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
