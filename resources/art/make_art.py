#!/usr/bin/env python3
"""Draws the program's icons and bitmaps from simple shapes.

Run from anywhere: `python3 resources/art/make_art.py`. It writes the .ico
and .bmp files beside itself; they are committed, so the build needs no
Python. Each icon holds a 32x32 and a 16x16 image with 32-bit colour; shapes
are given on a 32-unit grid and rendered with 4x4 supersampling.
"""
import math
import os

from image_files import CLEAR, render, write_bitmap, write_icon, write_rows

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- colours
INK = (36, 44, 64, 255)
WHITE = (255, 255, 255, 255)
PAPER = (250, 250, 246, 255)
FOLD = (206, 210, 218, 255)
FILM = (46, 46, 52, 255)
HOLE = (226, 226, 214, 255)
SKY = (120, 176, 232, 255)
BLUE = (38, 104, 196, 255)
GREEN = (44, 150, 72, 255)
RED = (204, 52, 44, 255)
DARK_RED = (140, 30, 26, 255)
GOLD = (240, 184, 40, 255)
DARK_GOLD = (168, 112, 16, 255)
YELLOW = (255, 214, 72, 255)
PALE_YELLOW = (255, 236, 150, 255)
GREY = (150, 154, 162, 255)
DARK_GREY = (92, 96, 104, 255)
BROWN = (150, 96, 40, 255)


# ---------------------------------------------------------------- shapes
# Each shape is (test, colour): test(x, y) tells whether a point of the
# 32-unit grid is inside. Later shapes cover earlier ones; CLEAR cuts holes.
def rect(x0, y0, x1, y1, colour):
    return (lambda x, y: x0 <= x < x1 and y0 <= y < y1), colour


def circle(cx, cy, r, colour):
    return (lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r), colour


def ring(cx, cy, outer, inner, colour):
    def inside(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        return inner * inner <= d <= outer * outer
    return inside, colour


def line(x0, y0, x1, y1, width, colour):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside, colour


def polygon(points, colour):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside, colour


def outlined_polygon(points, fill, edge, grow=1.0):
    """A polygon with a dark edge: the same outline pushed out from its centre."""
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)

    def pushed(p):
        dx, dy = p[0] - cx, p[1] - cy
        d = math.hypot(dx, dy) or 1.0
        return (p[0] + dx / d * grow, p[1] + dy / d * grow)
    return [polygon([pushed(p) for p in points], edge), polygon(points, fill)]


# ---------------------------------------------------------------- drawings
def page(x0, y0, x1, y1, line_colour):
    """A sheet of paper with a folded corner and four text lines."""
    corner = 5
    outline = [(x0, y0), (x1 - corner, y0), (x1, y0 + corner), (x1, y1), (x0, y1)]
    shapes = outlined_polygon(outline, PAPER, INK)
    shapes.append(polygon([(x1 - corner, y0), (x1 - corner, y0 + corner), (x1, y0 + corner)], FOLD))
    for row in range(4):
        y = y0 + 9 + row * 4.5
        end = x1 - 3 if row % 2 == 0 else x1 - 6
        shapes.append(rect(x0 + 3, y, end, y + 2, line_colour))
    return shapes


def document(line_colour, second):
    shapes = []
    if second:
        shapes += page(10, 1, 28, 25, FOLD)
        shapes += page(4, 7, 22, 31, line_colour)
    else:
        shapes += page(6, 2, 26, 30, line_colour)
    return shapes


def frame_icon():
    shapes = [rect(3, 2, 22, 30, FILM), rect(8, 5, 17, 27, SKY)]
    for row in range(5):
        y = 3.5 + row * 5.4
        shapes.append(rect(4.5, y, 6.5, y + 3, HOLE))
        shapes.append(rect(18.5, y, 20.5, y + 3, HOLE))
    shapes += [
        circle(20.5, 19.5, 11, INK),
        circle(20.5, 19.5, 9.5, WHITE),
        line(20.5, 19.5, 20.5, 12.5, 2.2, INK),
        line(20.5, 19.5, 25.5, 21.5, 2.2, INK),
        line(20.5, 19.5, 16.5, 25.5, 1.0, RED),
        circle(20.5, 19.5, 1.6, RED),
    ]
    for hour in range(12):
        angle = hour * math.pi / 6
        x, y = 20.5 + 8 * math.sin(angle), 19.5 - 8 * math.cos(angle)
        shapes.append(circle(x, y, 0.8, INK))
    return shapes


def open_icon():
    # Fills the square (9, 9)-(25, 23), the part the menu picture shows.
    back = [(8, 9), (14, 9), (16, 11), (25, 11), (25, 24), (8, 24)]
    front = [(11, 14.5), (27, 14.5), (24.5, 24), (8, 24)]
    return (outlined_polygon(back, DARK_GOLD, INK, 0.9)
            + outlined_polygon(front, YELLOW, INK, 0.9))


def tip_icon():
    shapes = []
    for angle in range(-90, 91, 45):
        a = math.radians(angle - 90)
        shapes.append(line(16 + 10.5 * math.cos(a), 12 + 10.5 * math.sin(a),
                           16 + 14 * math.cos(a), 12 + 14 * math.sin(a), 1.6, GOLD))
    shapes += [
        circle(16, 12, 8.5, INK),
        circle(16, 12, 7.3, YELLOW),
        rect(11.5, 17, 20.5, 23, INK),
        rect(12.7, 16, 19.3, 22, YELLOW),
        circle(13.5, 9.5, 2.2, PALE_YELLOW),
        rect(11.5, 23, 20.5, 29, DARK_GREY),
        rect(11.5, 25, 20.5, 26, GREY),
        rect(13.5, 29, 18.5, 31, DARK_GREY),
    ]
    return shapes


def donate_letter_icon():
    # A round "O" in gold, to stand for the letter in a heavy font.
    return [
        ring(16, 16, 15, 7.5, DARK_GOLD),
        ring(16, 16, 13.8, 8.7, GOLD),
        ring(16, 16, 12.2, 11.2, PALE_YELLOW),
    ]


def avi_information_icon():
    shapes = [rect(1, 6, 31, 26, FILM), rect(5, 10, 27, 22, SKY)]
    for column in range(6):
        x = 2.5 + column * 5
        shapes.append(rect(x, 7, x + 2.5, 9, HOLE))
        shapes.append(rect(x, 23, x + 2.5, 25, HOLE))
    shapes += [
        circle(22, 21, 9, INK),
        circle(22, 21, 7.8, BLUE),
        circle(22, 16.8, 1.5, WHITE),
        rect(20.7, 19.3, 23.3, 26.3, WHITE),
    ]
    return shapes


def avi_preview_icon():
    # A film frame with the play mark: the file dialog that previews the film.
    shapes = [rect(1, 6, 31, 26, FILM), rect(5, 10, 27, 22, SKY)]
    for column in range(6):
        x = 2.5 + column * 5
        shapes.append(rect(x, 7, x + 2.5, 9, HOLE))
        shapes.append(rect(x, 23, x + 2.5, 25, HOLE))
    return shapes + outlined_polygon([(12, 11), (22, 16), (12, 21)], GREEN, INK, 0.9)


def repair_icon():
    return [
        line(7, 25, 20, 12, 6.2, INK),
        line(7, 25, 20, 12, 4.4, GREY),
        circle(22, 10, 7.8, INK),
        circle(22, 10, 6.6, GREY),
        # the jaw: a slot from the head's centre out along the handle
        polygon([(21.1, 7.7), (29.4, -0.6), (32.6, 2.6), (24.3, 10.9)], CLEAR),
        circle(22.7, 9.3, 2.2, CLEAR),
        circle(7, 25, 1.2, DARK_GREY),
    ]


def stamp_line_icon():
    return [
        circle(16, 6.5, 4.8, INK),
        circle(16, 6.5, 3.6, BROWN),
        rect(13.5, 9.5, 18.5, 17, INK),
        rect(14.6, 9.5, 17.4, 17, BROWN),
        rect(6, 16, 26, 23, INK),
        rect(7.2, 17.2, 24.8, 21.8, RED),
        rect(5, 26, 27, 29, DARK_RED),
    ]


# ---------------------------------------------------------------- bitmaps
def donate_strip(width, height):
    """The Donate menu item's background: a warm band with a thin frame.
    The item draws "D", the gold "O" icon and "NATE..." on top of it."""
    def colour_at(x, y):
        if x in (0, width - 1) or y in (0, height - 1):
            return DARK_GOLD[:3]
        t = x / (width - 1)
        shade = 1.0 - 0.18 * abs(y - height / 2) / (height / 2)
        r = 255
        g = int((236 - 46 * t) * shade)
        b = int((170 - 110 * t) * shade)
        return r, g, b
    return colour_at


# ---------------------------------------------------------------- dialog pictures
# Bitmaps of the small dialogs, drawn in pixels (not on the icon grid): the
# shapes carry a bounding box, so each row tests only the shapes it crosses.
def boxed(shape, x0, y0, x1, y1):
    inside, colour = shape
    return inside, colour, (x0, y0, x1, y1)


def stroke_letters(word, left, top, width, height, gap, stroke, colour):
    """Block capitals from straight strokes on a 4 x 6 grid per letter."""
    glyphs = {
        'S': [[(4, 0), (0, 0), (0, 3), (4, 3), (4, 6), (0, 6)]],
        'U': [[(0, 0), (0, 6), (4, 6), (4, 0)]],
        'B': [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)],
              [(0, 0), (3, 0), (4, 1), (4, 2), (3, 3)]],
        'L': [[(0, 0), (0, 6), (4, 6)]],
        'I': [[(2, 0), (2, 6)], [(0.8, 0), (3.2, 0)], [(0.8, 6), (3.2, 6)]],
        'R': [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
        'A': [[(0, 6), (2, 0), (4, 6)], [(0.9, 3.6), (3.1, 3.6)]],
    }
    sx, sy = width / 4.0, height / 6.0
    shapes = []
    for index, letter in enumerate(word):
        x_base = left + index * (width + gap)
        for path in glyphs[letter]:
            for (ax, ay), (bx, by) in zip(path, path[1:]):
                x0, y0 = x_base + ax * sx, top + ay * sy
                x1, y1 = x_base + bx * sx, top + by * sy
                pad = stroke
                shapes.append(boxed(line(x0, y0, x1, y1, stroke, colour),
                                    min(x0, x1) - pad, min(y0, y1) - pad,
                                    max(x0, x1) + pad, max(y0, y1) + pad))
    return shapes


def rounded_bar(x0, y0, x1, y1, colour):
    r = (y1 - y0) / 2.0
    return [boxed(line(x0 + r, y0 + r, x1 - r, y0 + r, y1 - y0, colour), x0 - 1, y0 - 1, x1 + 1, y1 + 1)]


def clock_face(cx, cy, r):
    def disc(radius, colour):
        return boxed(circle(cx, cy, radius, colour), cx - radius, cy - radius, cx + radius, cy + radius)
    shapes = [disc(r, INK), disc(r * 0.88, WHITE)]
    for hour in range(12):
        a = hour * math.pi / 6
        x, y = cx + r * 0.74 * math.sin(a), cy - r * 0.74 * math.cos(a)
        dot = r * (0.09 if hour % 3 == 0 else 0.05)
        shapes.append(boxed(circle(x, y, dot, INK), x - dot, y - dot, x + dot, y + dot))
    hands = [(0, -0.55, 0.11, INK), (0.5, 0.18, 0.11, INK), (-0.36, 0.58, 0.04, RED)]
    for dx, dy, w, colour in hands:
        x, y = cx + dx * r, cy + dy * r
        shapes.append(boxed(line(cx, cy, x, y, w * r, colour), min(cx, x) - r * w, min(cy, y) - r * w,
                            max(cx, x) + r * w, max(cy, y) + r * w))
    shapes.append(disc(r * 0.1, RED))
    return shapes


def film_strip(x0, y0, x1, y1, hole):
    shapes = [boxed(rect(x0, y0, x1, y1, FILM), x0, y0, x1, y1)]
    step = hole * 2.2
    x = x0 + hole * 0.6
    while x + hole < x1:
        for top in (y0 + hole * 0.4, y1 - hole * 1.2):
            shapes.append(boxed(rect(x, top, x + hole, top + hole * 0.8, HOLE), x, top, x + hole, top + hole))
        x += step
    return shapes


def render_bitmap(shapes, width, height, background_at, samples=3):
    """(r, g, b) rows of shapes drawn in pixel units over a background."""
    rows = []
    for py in range(height):
        crossing = [(inside, colour) for inside, colour, (x0, y0, x1, y1) in shapes
                    if y0 <= py + 1 and y1 >= py]
        row = []
        for px in range(width):
            base = background_at(px, py)
            candidates = [(inside, colour) for inside, colour in crossing]
            r = g = b = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples
                    y = py + (sy + 0.5) / samples
                    colour = base
                    for inside, c in reversed(candidates):
                        if inside(x, y):
                            colour = c[:3]
                            break
                    r += colour[0]
                    g += colour[1]
                    b += colour[2]
            n = samples * samples
            row.append((round(r / n), round(g / n), round(b / n)))
        rows.append(row)
    return rows


def logo_bitmap(width=384, height=240):
    """The start-up logo: the program's clock over a film strip, the name in
    gold block capitals and two subtitle lines beneath it."""
    shapes = film_strip(0, 184, width, 232, 12)
    shapes += clock_face(96, 96, 64)
    shapes += stroke_letters('SUBLIRA', 178, 58, 19, 52, 10, 6, GOLD)
    shapes += rounded_bar(190, 132, 358, 144, WHITE)
    shapes += rounded_bar(214, 152, 334, 164, PALE_YELLOW)

    def sky(x, y):
        t = y / (height - 1)
        return (int(30 - 14 * t), int(60 - 28 * t), int(112 - 48 * t))
    return render_bitmap(shapes, width, height, sky)


def tip_picture(size=48, band=(112, 96, 96)):
    """The tip of the day's bulb on the colour of the band it sits in."""
    rows = []
    for row in render(tip_icon(), size):
        out = []
        for r, g, b, a in row:
            t = a / 255.0
            out.append((round(r * t + band[0] * (1 - t)), round(g * t + band[1] * (1 - t)),
                        round(b * t + band[2] * (1 - t))))
        rows.append(out)
    return rows


ICONS = {
    'frame.ico': frame_icon(),
    'source_document.ico': document(BLUE, second=False),
    'source2_document.ico': document(BLUE, second=True),
    'output_document.ico': document(GREEN, second=False),
    'output2_document.ico': document(GREEN, second=True),
    'open.ico': open_icon(),
    'tip.ico': tip_icon(),
    'donate_letter.ico': donate_letter_icon(),
    'avi_information.ico': avi_information_icon(),
    'avi_preview.ico': avi_preview_icon(),
    'repair.ico': repair_icon(),
    'stamp_line.ico': stamp_line_icon(),
}

if __name__ == '__main__':
    for file_name, drawing in ICONS.items():
        write_icon(os.path.join(HERE, file_name), drawing)
    write_bitmap(os.path.join(HERE, 'donate_strip.bmp'), 224, 40, donate_strip(224, 40))
    write_rows(os.path.join(HERE, 'logo.bmp'), logo_bitmap())
    write_rows(os.path.join(HERE, 'tip_picture.bmp'), tip_picture())
