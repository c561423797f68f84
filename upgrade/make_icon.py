#!/usr/bin/env python3
"""Draws upgrade.ico, the upgrade checker's icon: an arrow up over a disc.
Uses the shapes of resources/art/make_art.py and the icon writer of
resources/art/image_files.py; the icon is
committed, so the build needs no Python. Run: python3 upgrade/make_icon.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'resources', 'art'))
import make_art as art  # noqa: E402
from image_files import write_icon  # noqa: E402


def upgrade_icon():
    return [
        art.circle(16, 16, 14, art.GREEN),
        art.circle(16, 16, 12, art.WHITE),
    ] + art.outlined_polygon([(16, 5), (25, 15), (20, 15), (20, 26), (12, 26), (12, 15), (7, 15)],
                             art.GREEN, art.INK)


if __name__ == '__main__':
    write_icon(os.path.join(HERE, 'upgrade.ico'), upgrade_icon())
