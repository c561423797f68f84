#!/usr/bin/env python3
"""Draws the toolbar's button icons in the style of the program's other icons.

Run from anywhere: `python3 resources/art/toolbar/make_toolbar_icons.py`. It
writes the .ico files beside itself (a 32x32 and a 16x16 image each, 32-bit
colour); they are committed, so the build needs no Python. The shapes and
the colours are those of resources/art/make_art.py, the renderer and the icon
writer those of resources/art/image_files.py. Open, AVI
information and stamp-line share their icons with the menu and are drawn
there.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from image_files import write_icon  # noqa: E402
from make_art import (BLUE, CLEAR, DARK_GOLD, DARK_GREY, DARK_RED, FOLD, GOLD,  # noqa: E402
                      GREEN, GREY, INK, PALE_YELLOW, PAPER, RED, SKY, WHITE, YELLOW,
                      circle, line, outlined_polygon, page, polygon, rect,
                      repair_icon, ring)


def floppy():
    return [
        rect(3, 3, 29, 29, INK),
        rect(4.3, 4.3, 27.7, 27.7, BLUE),
        polygon([(24, 3), (29, 8), (29, 3)], CLEAR),
        rect(8, 4.3, 22, 12, WHITE),
        rect(17.5, 5.5, 20.5, 10.8, DARK_GREY),
        rect(7, 16, 25, 27.7, PAPER),
        rect(9, 19, 23, 20.5, GREY),
        rect(9, 23, 20, 24.5, GREY),
    ]


def save_icon():
    return floppy()


def save_as_icon():
    shapes = [(inside, colour) for inside, colour in floppy()]
    # a pencil writing over the label's corner
    shapes += [
        line(13, 30, 29, 14, 6.0, INK),
        line(13.6, 29.4, 28.4, 14.6, 3.8, YELLOW),
        line(25.5, 17.5, 28.4, 14.6, 3.8, RED),
        polygon([(10.5, 31.5), (12, 26.5), (15.5, 30)], INK),
    ]
    return shapes


def clock(cx, cy, r, hour_angle, minute_angle):
    shapes = [circle(cx, cy, r, INK), circle(cx, cy, r - 1.4, WHITE)]
    for hour in range(12):
        a = hour * math.pi / 6
        shapes.append(circle(cx + (r - 3) * math.sin(a), cy - (r - 3) * math.cos(a), 0.7, INK))
    for angle, length, width in ((hour_angle, r * 0.5, 2.2), (minute_angle, r * 0.75, 1.6)):
        a = math.radians(angle)
        shapes.append(line(cx, cy, cx + length * math.sin(a), cy - length * math.cos(a), width, INK))
    shapes.append(circle(cx, cy, 1.4, RED))
    return shapes


def arrow_right(x0, x1, y, colour):
    return [
        line(x0, y, x1 - 4, y, 3.4, colour),
        polygon([(x1 - 6, y - 5), (x1, y), (x1 - 6, y + 5)], colour),
    ]


def move_time_icon():
    # a clock and an arrow pointing the way the lines move
    return clock(13, 13, 11.5, 300, 0) + arrow_right(10, 31, 27, GREEN)


def convert_icon():
    shapes = page(1, 1, 17, 23, BLUE) + page(15, 9, 31, 31, GREEN)
    shapes += arrow_right(1, 14, 27.5, INK) + [
        line(17, 4.5, 27, 4.5, 3.4, INK),
        polygon([(25, -0.5), (31, 4.5), (25, 9.5)], INK),
    ]
    return shapes


def synchronize_icon():
    # two arcs chasing each other round a small clock
    shapes = []
    for start in (200, 20):
        for step in range(0, 130, 6):
            a = math.radians(start + step)
            shapes.append(circle(16 + 12.5 * math.cos(a), 16 + 12.5 * math.sin(a), 1.9, BLUE))
        a = math.radians(start + 135)
        tip = (16 + 12.5 * math.cos(a), 16 + 12.5 * math.sin(a))
        back = math.radians(start + 120)
        left = (16 + 8 * math.cos(back), 16 + 8 * math.sin(back))
        right = (16 + 17 * math.cos(back), 16 + 17 * math.sin(back))
        shapes.append(polygon([tip, left, right], BLUE))
    return shapes + clock(16, 16, 7.5, 60, 180)


def repair_toolbar_icon():
    return page(2, 1, 22, 29, BLUE) + [(inside, colour) for inside, colour in repair_icon()
                                        if colour is not CLEAR] + [
        polygon([(21.1, 7.7), (29.4, -0.6), (32.6, 2.6), (24.3, 10.9)], CLEAR),
        circle(22.7, 9.3, 2.2, PAPER),
    ]


def join_icon():
    shapes = page(1, 2, 14, 20, BLUE) + page(18, 2, 31, 20, BLUE)
    shapes += [
        rect(6, 22, 26, 31, INK),
        rect(7.2, 23.2, 24.8, 29.8, PAPER),
        rect(9, 25.5, 23, 27.2, BLUE),
        rect(14.2, 11, 17.8, 24, GREEN),
        rect(11, 14.2, 21, 17.8, GREEN),
    ]
    return shapes


def split_icon():
    shapes = page(2, 1, 21, 14, BLUE) + page(11, 18, 30, 31, BLUE)
    for x in range(0, 32, 6):
        shapes.append(rect(x, 15.2, x + 3.5, 16.8, RED))
    shapes += [
        circle(26, 8, 3.2, DARK_RED),
        circle(26, 8, 1.6, PAPER),
        line(24, 10, 16, 15, 2.0, DARK_GREY),
    ]
    return shapes


def configuration_icon():
    shapes = []
    teeth = 8
    for tooth in range(teeth):
        a = tooth * 2 * math.pi / teeth
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        corners = [(16 + ux * r + px * w, 16 + uy * r + py * w)
                   for r, w in ((9, -3.2), (14.5, -2.4), (14.5, 2.4), (9, 3.2))]
        shapes.append(polygon(corners, INK))
    shapes += [
        circle(16, 16, 11, INK),
        circle(16, 16, 9.8, GREY),
        ring(16, 16, 7.5, 6.3, DARK_GREY),
        circle(16, 16, 4, INK),
        circle(16, 16, 2.8, WHITE),
    ]
    for tooth in range(teeth):
        a = tooth * 2 * math.pi / teeth
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        corners = [(16 + ux * r + px * w, 16 + uy * r + py * w)
                   for r, w in ((9, -2.1), (13.3, -1.3), (13.3, 1.3), (9, 2.1))]
        shapes.append(polygon(corners, GREY))
    return shapes


def subtitle_information_icon():
    return page(2, 1, 24, 31, BLUE) + [
        circle(22, 21, 9, INK),
        circle(22, 21, 7.8, GREEN),
        circle(22, 16.8, 1.5, WHITE),
        rect(20.7, 19.3, 23.3, 26.3, WHITE),
    ]


def bubble(x0, y0, x1, y1, tail, fill):
    shapes = outlined_polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, INK, 1.3)
    shapes += outlined_polygon(tail, fill, INK, 1.0)
    shapes.append(polygon([(x0 + 0.1, y0 + 0.1), (x1 - 0.1, y0 + 0.1), (x1 - 0.1, y1 - 0.1),
                           (x0 + 0.1, y1 - 0.1)], fill))
    return shapes


def forum_icon():
    shapes = bubble(12, 11, 30, 24, [(24, 23), (28, 23), (28, 30)], PALE_YELLOW)
    shapes += bubble(2, 3, 21, 16, [(5, 15), (10, 15), (4, 22)], SKY)
    for x in (7, 11.5, 16):
        shapes.append(circle(x, 9.5, 1.4, INK))
    for row in range(2):
        shapes.append(rect(16, 16 + row * 4, 27, 17.6 + row * 4, DARK_GOLD))
    return shapes


ICONS = {
    'save.ico': save_icon(),
    'save_as.ico': save_as_icon(),
    'move_time.ico': move_time_icon(),
    'convert.ico': convert_icon(),
    'synchronize.ico': synchronize_icon(),
    'repair_file.ico': repair_toolbar_icon(),
    'join.ico': join_icon(),
    'split.ico': split_icon(),
    'configuration.ico': configuration_icon(),
    'subtitle_information.ico': subtitle_information_icon(),
    'forum.ico': forum_icon(),
}


if __name__ == '__main__':
    for file_name, drawing in ICONS.items():
        write_icon(os.path.join(HERE, file_name), drawing)
