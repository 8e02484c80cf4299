#!/usr/bin/env python3
"""Writes the three title-button bitmaps (close.bmp, minimise.bmp, about.bmp).

Each is 20x20 at 4 bits per pixel with the standard 16-colour palette, of
which only black and white are used. The image's transparent colour is taken
from its bottom-left pixel, which every picture keeps white.

Usage: make_bitmaps.py [output directory]   (default: this script's folder)
"""

import os
import struct
import sys

# Top row first; '#' is black, '.' is white.
PICTURES = {
    "close.bmp": [
        "......########......",
        "....############....",
        "...###........###...",
        "..##............##..",
        ".##..............##.",
        "###..##......##..###",
        "##...###....###...##",
        "##....###..###....##",
        "##.....######.....##",
        "##......####......##",
        "##......####......##",
        "##.....######.....##",
        "##....###..###....##",
        "##...###....###...##",
        "###..##......##..###",
        ".##..............##.",
        "..##............##..",
        "...###........###...",
        "....############....",
        "......########......",
    ],
    "minimise.bmp": [
        "......########......",
        "....############....",
        "...###........###...",
        "..##............##..",
        ".##..............##.",
        "###..............###",
        "##................##",
        "##................##",
        "##................##",
        "##................##",
        "##................##",
        "##................##",
        "##...##########...##",
        "##...##########...##",
        "###..............###",
        ".##..............##.",
        "..##............##..",
        "...###........###...",
        "....############....",
        "......########......",
    ],
    "about.bmp": [
        "......########......",
        "....############....",
        "...###........###...",
        "..##............##..",
        ".##.....####.....##.",
        "###.....####.....###",
        "##......####......##",
        "##................##",
        "##................##",
        "##......####......##",
        "##......####......##",
        "##......####......##",
        "##......####......##",
        "##......####......##",
        "###.....####.....###",
        ".##.....####.....##.",
        "..##............##..",
        "...###........###...",
        "....############....",
        "......########......",
    ],
}

# The 16-colour palette of the Windows system (RGB).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, WHITE = 0, 15
SIZE = 20


def bitmap_bytes(rows):
    """The .bmp file of a picture given as SIZE strings of SIZE characters."""
    assert len(rows) == SIZE and all(len(r) == SIZE for r in rows), rows
    assert rows[-1][0] == ".", "the bottom-left pixel sets the transparent colour"
    stride = (SIZE * 4 + 31) // 32 * 4
    pixels = bytearray()
    for row in reversed(rows):  # a DIB stores the bottom row first
        line = bytearray(stride)
        for x, ch in enumerate(row):
            index = {"#": BLACK, ".": WHITE}[ch]
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        pixels += line
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(pixels),
                       0, 0, len(PALETTE), 0)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + palette + bytes(pixels)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, rows in PICTURES.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(bitmap_bytes(rows))


if __name__ == "__main__":
    main()
