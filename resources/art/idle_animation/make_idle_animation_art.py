#!/usr/bin/env python3
"""Draws the idle animation's three figures with their masks and makes its
six sounds.

Run from anywhere: `python3 resources/art/idle_animation/make_idle_animation_art.py`.
It writes beside itself, for each figure set N of 1 to 3:
  figureN.bmp       the 32x32 figure, black around it
  figureN_mask.bmp  the 32x32 mask, white where the figure is
  stepN.wav         its footstep, a short soft thump
  arrivalN.wav      its arrival, a small rising chime
The files are committed, so the build needs no Python. Shapes are those of
resources/art/make_art.py, the renderer and the bitmap writer those of
resources/art/image_files.py; the sounds are computed
(22050 Hz, 8-bit mono), with a fixed seed for the thump's noise.
"""
import math
import os
import random
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from image_files import render, write_rows  # noqa: E402
from make_art import (BLUE, FILM, GREEN, GREY, HOLE, INK, PAPER, RED, WHITE, YELLOW,  # noqa: E402
                      circle, line, outlined_polygon, rect)

RATE = 22050


# ---------------------------------------------------------------- figures
# Each walks to the right: two legs mid-stride, eyes looking ahead.
def legs(hip_y, colour=INK):
    return [
        line(13, hip_y, 9, 29.5, 2.6, colour),
        line(19, hip_y, 23, 29.5, 2.6, colour),
        line(9, 29.5, 12.5, 29.5, 2.6, colour),
        line(23, 29.5, 26.5, 29.5, 2.6, colour),
    ]


def eyes(cx, cy):
    shapes = []
    for x in (cx - 3, cx + 3):
        shapes += [circle(x, cy, 2.4, WHITE), circle(x + 0.9, cy, 1.2, INK)]
    return shapes


def reel_figure():
    """A film reel on legs."""
    shapes = legs(21)
    shapes += [circle(16, 12.5, 11.5, INK), circle(16, 12.5, 10.3, FILM)]
    for k in range(6):
        a = k * math.pi / 3 + math.pi / 6
        shapes.append(circle(16 + 6.3 * math.cos(a), 12.5 + 6.3 * math.sin(a), 2.1, HOLE))
    shapes += [circle(16, 12.5, 2.2, GREY)]
    shapes += eyes(18, 8.5)
    return shapes


def clock_figure():
    """An alarm clock on legs."""
    shapes = legs(22)
    shapes += [
        circle(8.5, 3.5, 3.2, INK), circle(8.5, 3.5, 2.1, YELLOW),
        circle(23.5, 3.5, 3.2, INK), circle(23.5, 3.5, 2.1, YELLOW),
        circle(16, 13, 11, INK), circle(16, 13, 9.6, RED), circle(16, 13, 7.6, WHITE),
        line(16, 13, 16, 7.5, 1.8, INK), line(16, 13, 20, 13, 1.8, INK),
        circle(16, 13, 1.2, INK),
    ]
    shapes += [circle(13, 16.5, 1.1, INK), circle(19, 16.5, 1.1, INK)]
    return shapes


def page_figure():
    """A subtitle page on legs, its lines for a mouth."""
    shapes = legs(23)
    shapes += outlined_polygon([(6, 2), (21, 2), (26, 7), (26, 24), (6, 24)], PAPER, INK, 1.2)
    shapes += [rect(9, 15, 23, 16.8, BLUE), rect(9, 19, 19, 20.8, GREEN)]
    shapes += eyes(16, 9)
    return shapes


FIGURES = [reel_figure(), clock_figure(), page_figure()]


def write_figure(number, shapes):
    rows = render(shapes, 32)
    solid = [[pixel[3] >= 128 for pixel in row] for row in rows]
    figure = [[pixel[:3] if inside else (0, 0, 0) for pixel, inside in zip(row, inside_row)]
              for row, inside_row in zip(rows, solid)]
    mask = [[(255, 255, 255) if inside else (0, 0, 0) for inside in row] for row in solid]
    write_rows(os.path.join(HERE, 'figure%d.bmp' % number), figure)
    write_rows(os.path.join(HERE, 'figure%d_mask.bmp' % number), mask)


# ---------------------------------------------------------------- sounds
def write_wave(name, samples):
    """8-bit unsigned mono PCM; samples are floats in -1..1."""
    data = bytes(max(0, min(255, int(round(128 + 127 * s)))) for s in samples)
    fmt = struct.pack('<HHIIHH', 1, 1, RATE, RATE, 1, 8)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt
    body += b'data' + struct.pack('<I', len(data)) + data
    if len(data) % 2:
        body += b'\0'
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(b'RIFF' + struct.pack('<I', len(body)) + body)


def thump(pitch, seed):
    noise = random.Random(seed)
    count = int(RATE * 0.07)
    samples = []
    for n in range(count):
        t = n / RATE
        envelope = math.exp(-t * 60)
        tone = math.sin(2 * math.pi * pitch * t * (1 - 2 * t))
        samples.append(0.8 * envelope * (0.8 * tone + 0.25 * (noise.random() * 2 - 1)))
    return samples


def chime(first, second):
    count = int(RATE * 0.35)
    samples = []
    for n in range(count):
        t = n / RATE
        frequency = first if t < 0.12 else second
        start = 0 if t < 0.12 else 0.12
        envelope = math.exp(-(t - start) * 14) * min(1.0, (t - start) * 400)
        wave = math.sin(2 * math.pi * frequency * t) + 0.3 * math.sin(4 * math.pi * frequency * t)
        samples.append(0.6 * envelope * wave)
    return samples


SOUNDS = [  # per figure set: footstep pitch, arrival notes
    (110, (660, 880)),
    (150, (523, 784)),
    (85, (587, 988)),
]

if __name__ == '__main__':
    for number, shapes in enumerate(FIGURES, start=1):
        write_figure(number, shapes)
    for number, (pitch, notes) in enumerate(SOUNDS, start=1):
        write_wave('step%d.wav' % number, thump(pitch, number))
        write_wave('arrival%d.wav' % number, chime(*notes))
