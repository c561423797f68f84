#!/usr/bin/env python3
"""Draws the installer's bitmaps: a flag for each language of the first page
(16 x 11 pixels) and the backdrop's strip (7 x 380, a blue fade). Run from
anywhere: python3 setup/art/make_art.py; the writer is resources/art/image_files.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "resources", "art"))

from image_files import write_bitmap  # noqa: E402

RED, WHITE, BLUE, GREEN = (206, 17, 38), (255, 255, 255), (0, 56, 168), (0, 146, 70)
YELLOW, BLACK, NAVY, SKY = (252, 209, 22), (0, 0, 0), (0, 36, 125), (90, 160, 220)
ORANGE, MAROON = (255, 130, 0), (158, 48, 57)


def horizontal(*bands):
    return lambda x, y: bands[min(y * len(bands) // 11, len(bands) - 1)]


def vertical(*bands):
    return lambda x, y: bands[min(x * len(bands) // 16, len(bands) - 1)]


def cross(field, bar):
    return lambda x, y: bar if x in (5, 6) or y in (5,) else field


def centre_stripe(field, stripe):
    return lambda x, y: stripe if 4 <= y <= 6 else field


FLAGS = {
    "english": lambda x, y: RED if x in (7, 8) or y == 5 else (WHITE if x in (6, 9) or y in (4, 6) else NAVY),
    "polish": horizontal(WHITE, RED),
    "latvian": horizontal(MAROON, WHITE, MAROON),
    "french": vertical(BLUE, WHITE, RED),
    "italian": vertical(GREEN, WHITE, RED),
    "spanish": horizontal(RED, YELLOW, YELLOW, RED),
    "slovak": horizontal(WHITE, BLUE, RED),
    "hungarian": horizontal(RED, WHITE, GREEN),
    "romanian": vertical(BLUE, YELLOW, RED),
    "croatian": horizontal(RED, WHITE, BLUE),
    "brazilian": lambda x, y: YELLOW if abs(x - 8) / 8 + abs(y - 5) / 5.5 < 1 else GREEN,
    "czech": lambda x, y: BLUE if x < 8 - abs(y - 5) * 1.4 else (WHITE if y < 5 else RED),
    "greek": lambda x, y: (WHITE if (x == 2 or y == 2) else BLUE) if x < 6 and y < 5 else (BLUE if y % 2 == 0 else WHITE),
    "dutch": horizontal(RED, WHITE, BLUE),
    "lithuanian": horizontal(YELLOW, GREEN, RED),
    "portuguese": lambda x, y: GREEN if x < 6 else RED,
    "estonian": horizontal(SKY, BLACK, WHITE),
    "catalan": lambda x, y: RED if y % 2 == 1 else YELLOW,
    "hebrew": lambda x, y: BLUE if y in (1, 9) or (4 <= y <= 6 and 6 <= x <= 9) else WHITE,
    "turkish": lambda x, y: WHITE if (x - 6) ** 2 + (y - 5) ** 2 <= 9 and (x - 7) ** 2 + (y - 5) ** 2 > 5 else RED,
    "slovenian": horizontal(WHITE, BLUE, RED),
    "galician": lambda x, y: BLUE if abs(y - x * 11 / 16) < 1.5 else WHITE,
    "swedish": cross(BLUE, YELLOW),
    "finnish": cross(WHITE, BLUE),
    "danish": cross(RED, WHITE),
    "norwegian": lambda x, y: BLUE if x in (5, 6) or y == 5 else (WHITE if x in (4, 7) or y in (4, 6) else RED),
    "german": horizontal(BLACK, RED, YELLOW),
}


def main():
    for name, pixel in FLAGS.items():
        write_bitmap(os.path.join(HERE, f"flag_{name}.bmp"), 16, 11, pixel)
    fade = lambda x, y: (20 + y * 60 // 380, 60 + y * 100 // 380, 140 + y * 110 // 380)
    write_bitmap(os.path.join(HERE, "backdrop_strip.bmp"), 7, 380, fade)


if __name__ == "__main__":
    main()
