#!/usr/bin/python3
"""Draws the main icon and writes numvox.ico.

The picture: the pale yellow ellipse of the main window with its black rim,
holding two lines of "words" in the window's label colours, navy over blue.
Six images: 48, 32 and 16 px square, each at 8 bpp (256-colour palette, 1-bit
transparency mask) and at 32 bpp (alpha). The 32 bpp images are stored as
PNG, which Windows reads in icons since Vista at any size (32-bit RGBA, the
mask taken from the alpha), in an eighth of a bitmap's bytes; the 8 bpp
images stay bitmaps, the form a palette image has in an icon. The ICO
container is written here rather than by PIL so that the bit depth and the
form of every image are exactly the ones asked for.

Usage: make_icon.py [output file]   (default: numvox.ico beside this script)
       make_icon.py --preview PNG   (the six images enlarged, side by side)
"""

import io
import os
import struct
import sys

from PIL import Image, ImageDraw

SIZES = (48, 32, 16)
SUPERSAMPLE = 8

PALE_YELLOW = (255, 255, 213, 255)
RIM = (0, 0, 0, 255)
NAVY = (0, 0, 128, 255)
BLUE = (0, 0, 255, 255)

# Per size, in pixels of the finished image: the ellipse's box, the rim width,
# and the word bars as (left, top, right, bottom, colour). Bars sit on whole
# pixels so they stay crisp after the reduction; only the ellipse is smoothed.
LAYOUTS = {
    48: {
        "ellipse": (1, 7, 47, 41), "rim": 2.5,
        "bars": [
            (15, 15, 33, 18, NAVY),
            (8, 23, 17, 26, BLUE), (19, 23, 29, 26, BLUE), (31, 23, 40, 26, BLUE),
            (12, 30, 22, 33, BLUE), (24, 30, 36, 33, BLUE),
        ],
    },
    32: {
        "ellipse": (0, 4, 32, 28), "rim": 2,
        "bars": [
            (10, 10, 22, 13, NAVY),
            (5, 16, 11, 19, BLUE), (13, 16, 19, 19, BLUE), (21, 16, 27, 19, BLUE),
            (9, 21, 15, 23, BLUE), (17, 21, 23, 23, BLUE),
        ],
    },
    16: {
        "ellipse": (0, 2, 16, 14), "rim": 1.25,
        "bars": [
            (5, 5, 11, 7, NAVY),
            (3, 8, 7, 10, BLUE), (9, 8, 13, 10, BLUE),
        ],
    },
}


def draw(size):
    """The RGBA picture at one size."""
    layout = LAYOUTS[size]
    k = SUPERSAMPLE
    big = Image.new("RGBA", (size * k, size * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    x0, y0, x1, y1 = layout["ellipse"]
    d.ellipse((x0 * k, y0 * k, x1 * k - 1, y1 * k - 1), fill=RIM)
    r = layout["rim"] * k
    d.ellipse((x0 * k + r, y0 * k + r, x1 * k - 1 - r, y1 * k - 1 - r), fill=PALE_YELLOW)
    image = big.resize((size, size), Image.BOX)
    bars = ImageDraw.Draw(image)
    for left, top, right, bottom, colour in layout["bars"]:
        bars.rectangle((left, top, right - 1, bottom - 1), fill=colour)
    return image


def mask_rows(opaque, size):
    """The AND mask, bottom row first: 1 bits are transparent."""
    stride = (size + 31) // 32 * 4
    out = bytearray()
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            if not opaque[y * size + x]:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def info_header(size, bits, data_size):
    # The height counts the colour bitmap and the mask together.
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, data_size, 0, 0, 0, 0)


def image_32bpp(image):
    """A PNG of 8-bit RGBA, with no colour left under full transparency."""
    clean = Image.new("RGBA", image.size)
    clean.putdata([p if p[3] else (0, 0, 0, 0) for p in image.getdata()])
    out = io.BytesIO()
    clean.save(out, "PNG", optimize=True)
    return out.getvalue()


def image_8bpp(image):
    """A palette image; half-transparent edge pixels become opaque or vanish."""
    size = image.width
    pixels = list(image.getdata())
    opaque = [a >= 128 for _, _, _, a in pixels]
    # Transparent pixels must be black in the colour bitmap, so that the
    # AND-then-XOR drawing of a masked icon leaves the screen untouched.
    rgb = [(r, g, b) if o else (0, 0, 0) for (r, g, b, _), o in zip(pixels, opaque)]
    colours = sorted(set(rgb) | {(0, 0, 0)})
    if len(colours) > 256:
        flat = Image.new("RGB", (size, size))
        flat.putdata(rgb)
        flat = flat.quantize(256, method=Image.Quantize.MEDIANCUT).convert("RGB")
        rgb = [(0, 0, 0) if not o else p for p, o in zip(flat.getdata(), opaque)]
        colours = sorted(set(rgb) | {(0, 0, 0)})
    index = {c: i for i, c in enumerate(colours)}
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    palette += bytes(4 * (256 - len(colours)))
    stride = (size * 8 + 31) // 32 * 4
    indices = bytearray()
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            row[x] = index[rgb[y * size + x]]
        indices += row
    mask = mask_rows(opaque, size)
    return info_header(size, 8, len(indices) + len(mask)) + palette + bytes(indices) + mask


def icon_bytes():
    entries = []
    for size in SIZES:
        picture = draw(size)
        entries.append((size, 8, image_8bpp(picture)))
        entries.append((size, 32, image_32bpp(picture)))
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = len(directory) + 16 * len(entries)
    data = b""
    for size, bits, image in entries:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits,
                                 len(image), offset + len(data))
        data += image
    return directory + data


def preview(path, scale=8):
    """The six images enlarged, 8 bpp above 32 bpp, on a grey checkerboard."""
    ico = Image.open(io.BytesIO(icon_bytes()))
    width = sum(SIZES) * scale + 10 * (len(SIZES) + 1)
    sheet = Image.new("RGBA", (width, 2 * SIZES[0] * scale + 30), (200, 200, 200, 255))
    for y in range(0, sheet.height, 8):
        for x in range(0, sheet.width, 8):
            if (x + y) // 8 % 2:
                sheet.paste((170, 170, 170, 255), (x, y, x + 8, y + 8))
    x = 10
    for size in SIZES:
        for row, bits in enumerate((8, 32)):
            entry = [e for e in ico.ico.entry if e["width"] == size and e["bpp"] == bits][0]
            frame = ico.ico.frame(ico.ico.entry.index(entry)).convert("RGBA")
            big = frame.resize((size * scale, size * scale), Image.NEAREST)
            sheet.alpha_composite(big, (x, 10 + row * (SIZES[0] * scale + 10)))
        x += size * scale + 10
    sheet.save(path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        preview(sys.argv[2])
        return
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "numvox.ico")
    with open(out, "wb") as f:
        f.write(icon_bytes())


if __name__ == "__main__":
    main()
