#!/usr/bin/env python3
"""Writes the placeholder artwork of the icon tiles into OrvuDateIcon/Resources/backgrounds.

The tiles draw these images into their 824-pixel body: the modern and classic
date backgrounds under the date, and the two plain icons in both
appearances. Beside each, OrvuDateIcon/Resources/previews holds it at a
quarter of the size (206 pixels, each pixel the average of a 4 x 4 block,
weighted by coverage), which the small previews of the settings draw from.
They stand in until the real artwork is chosen; rerun this script after
changing a colour here (python3 only, no other package):

    tools/date-icon-backgrounds/make-backgrounds.py
"""

import os
import struct
import sys
import zlib

SIZE = 824
RADIUS = 0.2237 * SIZE  # the desktop's usual squircle, as a rounded square

RED = (219, 51, 61)
CELL_LIGHT = (235, 229, 223)
CELL_DARK = (70, 70, 76)


def rounded_rect_distance(x, y, left, top, right, bottom, radius):
    """Signed distance from (x, y) to a rounded rectangle (negative inside)."""
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    dx, dy = x - cx, y - cy
    return (dx * dx + dy * dy) ** 0.5 - radius


def coverage(distance):
    return min(max(0.5 - distance, 0.0), 1.0)


def blend(under, over, alpha):
    return tuple(u + (o - u) * alpha for u, o in zip(under, over))


def paint(body_top, body_bottom, band, cells):
    """One image: a rounded square with a vertical gradient from body_top to
    body_bottom, an optional coloured band over its top quarter and optional
    day cells (the plain icons' calendar grid)."""
    rows = []
    for y in range(SIZE):
        t = y / (SIZE - 1)
        base = blend(body_top, body_bottom, t)
        row = bytearray()
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            alpha = coverage(rounded_rect_distance(px, py, 0, 0, SIZE, SIZE, RADIUS))
            colour = base
            if band is not None and py < SIZE * 0.27:
                colour = band
            if band is not None:
                # A soft edge where the band meets the body.
                edge = SIZE * 0.27 - py
                if -1.0 < edge < 1.0:
                    colour = blend(base, band, (edge + 1.0) / 2.0)
            for (cell_x, cell_y, cell_colour) in cells:
                d = rounded_rect_distance(px, py, cell_x, cell_y, cell_x + 150, cell_y + 120, 28)
                if d < 1.0:
                    colour = blend(colour, cell_colour, coverage(d))
            row += bytes((round(colour[0]), round(colour[1]), round(colour[2]), round(alpha * 255)))
        rows.append(bytes(row))
    return rows


def downscale(rows, factor):
    """The image at 1/factor of its size: each pixel the average of a factor x
    factor block, its colour weighted by the block's coverage."""
    size = len(rows) // factor
    out = []
    for y in range(size):
        row = bytearray()
        block_rows = rows[y * factor:(y + 1) * factor]
        for x in range(size):
            sums = [0, 0, 0, 0]
            for line in block_rows:
                for i in range(x * factor * 4, (x + 1) * factor * 4, 4):
                    alpha = line[i + 3]
                    sums[0] += line[i] * alpha
                    sums[1] += line[i + 1] * alpha
                    sums[2] += line[i + 2] * alpha
                    sums[3] += alpha
            if sums[3] == 0:
                row += bytes((0, 0, 0, 0))
            else:
                row += bytes((round(sums[0] / sums[3]), round(sums[1] / sums[3]), round(sums[2] / sums[3]),
                              round(sums[3] / (factor * factor))))
        out.append(bytes(row))
    return out


def write_png(path, rows):
    size = len(rows)
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def grid(cell_colour, marked):
    cells = []
    for row, y in enumerate((420, 600)):
        for column, x in enumerate((112, 337, 562)):
            cells.append((x, y, marked if (row, column) == (1, 1) else cell_colour))
    return cells


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = os.path.join(root, "OrvuDateIcon", "Resources", "backgrounds")
    previews = os.path.join(root, "OrvuDateIcon", "Resources", "previews")
    os.makedirs(folder, exist_ok=True)
    os.makedirs(previews, exist_ok=True)
    light_top, light_bottom = (255, 255, 255), (236, 232, 228)
    dark_top, dark_bottom = (58, 58, 62), (34, 34, 38)
    images = {
        # The modern date tile: the weekday stands white on the red band.
        "ModernBackground-Light": paint(light_top, light_bottom, RED, []),
        "ModernBackground-Dark": paint(dark_top, dark_bottom, RED, []),
        "ModernIcon-Light": paint(light_top, light_bottom, RED, grid(CELL_LIGHT, RED)),
        "ModernIcon-Dark": paint(dark_top, dark_bottom, RED, grid(CELL_DARK, RED)),
        # The classic date tile: a plain page the day number fills; its dark
        # variant carries the appearance suffix of an asset variant.
        "DateBackground": paint((250, 248, 244), (226, 220, 212), None, []),
        "DateBackground~dark": paint((72, 72, 78), (40, 40, 44), None, []),
        "ClassicIcon-Light": paint((250, 248, 244), (226, 220, 212), None, grid(CELL_LIGHT, RED)),
        "ClassicIcon-Dark": paint((72, 72, 78), (40, 40, 44), None, grid(CELL_DARK, RED)),
    }
    for name, rows in images.items():
        write_png(os.path.join(folder, name + ".png"), rows)
        print(os.path.join(folder, name + ".png"))
        write_png(os.path.join(previews, name + ".png"), downscale(rows, 4))
        print(os.path.join(previews, name + ".png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
