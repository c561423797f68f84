#!/usr/bin/env python3
"""Draws cinevue.ico, Cinevue's icon: a film frame with a play arrow.
Uses the shapes of resources/art/make_art.py and the icon writer of
resources/art/image_files.py; the icon is
committed, so the build needs no Python. Run: python3 player/make_icon.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'resources', 'art'))
import make_art as art  # noqa: E402
from image_files import write_icon  # noqa: E402


def cinevue_icon():
    shapes = [art.rect(2, 5, 30, 27, art.FILM), art.rect(6, 8, 26, 24, art.SKY)]
    for column in range(6):
        x = 3.5 + column * 4.6
        shapes.append(art.rect(x, 5.8, x + 2.4, 7.4, art.HOLE))
        shapes.append(art.rect(x, 24.6, x + 2.4, 26.2, art.HOLE))
    shapes += art.outlined_polygon([(12, 10.5), (22.5, 16), (12, 21.5)], art.YELLOW, art.INK)
    return shapes


if __name__ == '__main__':
    write_icon(os.path.join(HERE, 'cinevue.ico'), cinevue_icon())
