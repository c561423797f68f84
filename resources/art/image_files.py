"""The image files the art scripts write: icons drawn from shapes and 24-bit
bitmaps. Every script of the program's art imports its writers from here:
resources/art/make_art.py (the shapes and colours as well), its toolbar and
idle-animation scripts, setup/art/make_art.py, player/make_icon.py and
upgrade/make_icon.py. Each writer takes the full path of the file it writes.

A shape is (test, colour): test(x, y) tells whether a point of the 32-unit
grid is inside; later shapes cover earlier ones, CLEAR cuts holes. Icons are
rendered with 4x4 supersampling and hold a 32x32 and a 16x16 image with
32-bit colour.
"""
import struct

SUPERSAMPLE = 4
CLEAR = (0, 0, 0, 0)


def render(shapes, size):
    """RGBA rows, top row first, of the drawing at `size` x `size` pixels."""
    scale = 32.0 / size
    n = SUPERSAMPLE
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) * scale
                    y = (py + (sy + 0.5) / n) * scale
                    colour = CLEAR
                    for inside, c in reversed(shapes):
                        if inside(x, y):
                            colour = c
                            break
                    alpha = colour[3] / 255.0
                    r += colour[0] * alpha
                    g += colour[1] * alpha
                    b += colour[2] * alpha
                    a += alpha
            samples = n * n
            if a == 0:
                row.append(CLEAR)
            else:
                row.append((round(r / a), round(g / a), round(b / a), round(255 * a / samples)))
        rows.append(row)
    return rows


def icon_image(rows):
    """One icon image: BITMAPINFOHEADER, BGRA pixels and AND mask, bottom-up."""
    size = len(rows)
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def write_icon(path, shapes, sizes=(32, 16)):
    """An .ico of the drawing with one image of each size."""
    images = [(size, icon_image(render(shapes, size))) for size in sizes]
    offset = 6 + 16 * len(images)
    data = struct.pack('<HHH', 0, 1, len(images))
    for size, image in images:
        data += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for _, image in images:
        data += image
    with open(path, 'wb') as f:
        f.write(data)


def bitmap_bytes(width, height, colour_at):
    """A 24-bit bottom-up .bmp; colour_at(x, y) gives (r, g, b), y from the top."""
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = colour_at(x, y)
            row += bytes((b, g, r))
        pixels += row + bytes(stride - len(row))
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    file_header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return file_header + info + bytes(pixels)


def write_bitmap(path, width, height, colour_at):
    with open(path, 'wb') as f:
        f.write(bitmap_bytes(width, height, colour_at))


def write_rows(path, rows):
    """A 24-bit .bmp of `rows` of (r, g, b), top row first."""
    write_bitmap(path, len(rows[0]), len(rows), lambda x, y: rows[y][x])
